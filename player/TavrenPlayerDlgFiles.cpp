/*
 * Handles the file commands of the player. It captures stills from the open recording, copies the
 * checked recordings to a folder through the shell, and deletes the checked rows. A row is checked
 * when its check column reads "1" in m_listFiles, the list these commands read. The panel's twin
 * list follows only through ChangeTwins. A capture pauses the graph while the save dialog is open.
 * IsOpenGraph then decides whether the rear still is taken and whether play resumes, since the
 * card may go in the meantime.
 */
#include <cstring>
#include <vector>

#include "app/DocumentsFolder.h"
#include "app/LangStringTable.h"
#include "card/RecordingRow.h"
#include "platform/base/FileFind.h"
#include "platform/base/ItemIdList.h"
#include "platform/gdi/Image.h"
#include "platform/shell/FileCalls.h"
#include "platform/shell/FileOperation.h"
#include "platform/win/FileDialog.h"
#include "platform/win/FolderBrowser.h"
#include "platform/win/MessageBox.h"
#include "platform/win/WaitCursor.h"
#include "platform/win/WinApp.h"
#include "player/FileCommandNames.h"
#include "player/FileListMirror.h"
#include "player/TavrenPlayerDlg.h"
#include "player/Twins.h"

namespace {

// A locked card fails every file: the box names this many and counts the rest.
constexpr size_t kNamedUndeleted = 5;

bool IsCheckedRow(const CListCtrl& list, int row) { return list.GetItemText(row, COL_CHECK) == L"1"; }

// Whether anything matches path. A wildcard in path would count as a match.
bool Exists(const CString& path) {
  CFileFind find;
  return find.FindFile(path) != FALSE;
}

// The still is written whole or not at all; false when it could not be written.
bool SaveStill(CBitmap& still, const CString& path) {
  CImage image;
  // Attach only borrows the handle. Detach before returning leaves the bitmap owned by still, so
  // CImage's destructor does not delete it.
  image.Attach(reinterpret_cast<HBITMAP>(still.GetSafeHandle()));
  const HRESULT hr = image.Save(path, Gdiplus::ImageFormatJPEG);
  image.Detach();
  return SUCCEEDED(hr);
}

// The shell's copy of one file; a zero-filled, double-zero-ended buffer for each side.
void ShellCopy(const CString& source, const CString& destination) {
  // The buffers are zero-filled and take at most MAX_PATH-1 characters. This leaves at least two
  // zeros at the end, the double-zero list end that SHFileOperationW reads.
  wchar_t from[MAX_PATH + 1] = {};
  wchar_t to[MAX_PATH + 1] = {};
  std::wcsncpy(from, source, MAX_PATH - 1);
  std::wcsncpy(to, destination, MAX_PATH - 1);
  CWnd* mainWnd = AfxGetMainWnd();
  SHFILEOPSTRUCTW op = {};
  op.hwnd = mainWnd ? mainWnd->GetSafeHwnd() : nullptr;
  op.wFunc = FO_COPY;
  op.pFrom = from;
  op.pTo = to;
  // No flags, so the shell shows its own progress and confirmation boxes.
  op.fFlags = 0;
  op.lpszProgressTitle = L"File Copy";
  SHFileOperationW(&op);
}

// Both browser callbacks: the title from the language table, the data's folder preselected.
int InitFolderBrowser(HWND hwnd, UINT uMsg, LPARAM lpData, LPCWSTR titleKey) {
  if (uMsg != BFFM_INITIALIZED) return 0;
  CLangStringTable table;
  ::SetWindowText(hwnd, table.GetString(titleKey));
  // lpData is the CString* that BrowseForFolder put in lParam. A null one selects the empty path.
  const CString* folder = reinterpret_cast<const CString*>(lpData);
  ::SendMessage(hwnd, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder ? folder->GetString() : L""));
  return 0;
}

}  // namespace

void CTavrenPlayerDlg::OnBnClickedCapture() {
  CDShowGraph* graph = m_player.m_pGraph.get();
  // A folder path counts as a card path here.
  if (m_strCardPath.IsEmpty() || !graph || !IsRunningOrPaused(graph->PlayState)) return;
  // Only a graph that was running is resumed at the end. One the user had paused stays paused.
  const bool wasRunning = graph->PlayState == PLAY_STATE_RUNNING;
  const int videoStreams = graph->m_nVideoStreams;
  const CString openPath = graph->m_szFileName;
  const CDShowGraph* const pausedGraph = graph;
  CBitmap front;
  // The front still is grabbed before the pause. If it fails, nothing has been paused and no
  // dialog opens.
  if (!m_player.CaptureImage(0, front)) return;
  graph->Pause();
  const LONGLONG positionMs = static_cast<LONGLONG>(m_player.GetPosition());
  // The proposed name is built from the open row's name, the position read after the pause, and
  // the stream count.
  const CString proposed = MakeCaptureName(m_listFiles.GetItemText(m_nCurItem, COL_NAME), positionMs, videoStreams);

  m_strCaptureFolder = ProgramDocumentsFolder();
  // The capture folder is reset to the documents folder on every capture. If it cannot be made,
  // the box names it and no save dialog opens.
  if (EnsureFolder(m_strCaptureFolder)) {
    CFileDialog dialog(FALSE, nullptr, proposed, OFN_EXPLORER, L"jpeg file (*.jpg)|*.jpg||", this);
    dialog.m_ofn.lpstrInitialDir = m_strCaptureFolder;
    if (dialog.DoModal() == IDOK) {
      const std::vector<CString> failed =
          SaveCaptures(front, dialog.GetPathName(), videoStreams > 1 && IsOpenGraph(pausedGraph, openPath));
      if (!failed.empty())
        TellFailure(NameFailures(CLangStringTable().GetString(L"PLAYERDLG_CAPTURE_SAVE_FAIL"), failed));
    }
  } else {
    TellFailure(NameFailures(CLangStringTable().GetString(L"PLAYERDLG_CAPTURE_FOLDER_FAIL"), {m_strCaptureFolder}));
  }
  // The card may have gone while a dialog was open: resume only the graph we paused.
  if (wasRunning && IsOpenGraph(pausedGraph, openPath)) m_player.m_pGraph->Run();
}

// The rear still is taken only while the graph that gave the front one is still open. A
// front still that could not be written does not stop the rear one: each is a file of its
// own. Returns the paths that could not be written.
std::vector<CString> CTavrenPlayerDlg::SaveCaptures(CBitmap& front, const CString& chosenPath, bool withRear) {
  const CaptureTarget target = SplitChosenCapturePath(chosenPath);
  m_strCaptureFolder = target.folder;
  // With a folder, the path is joined with "/". For example, folder D:\caps and title clip give
  // D:\caps/clip.jpg. With no folder, the bare title is used.
  const CString base = target.folder.IsEmpty() ? CString() : target.folder + L"/";
  std::vector<CString> failed;
  const CString frontPath = base + target.title + L".jpg";
  if (!SaveStill(front, frontPath)) failed.push_back(frontPath);
  CBitmap rear;
  // A rear still that cannot be grabbed is not reported. Only writes that fail are returned.
  if (!withRear || !m_player.CaptureImage(1, rear)) return failed;
  const CString rearPath = base + RearCaptureTitle(target.title) + L".jpg";
  if (!SaveStill(rear, rearPath)) failed.push_back(rearPath);
  return failed;
}

void CTavrenPlayerDlg::TellFailure(const CString& text, UINT nIcon) {
  ::MessageBox(GetSafeHwnd(), text, AfxGetAppName(), MB_OK | nIcon);
}

// The object must still be the player's graph, must have a graph state, and must still hold
// openPath. A graph object reused for another file fails the last test.
bool CTavrenPlayerDlg::IsOpenGraph(const CDShowGraph* graph, const CString& openPath) const {
  return graph && graph == m_player.m_pGraph.get() && graph->PlayState != PLAY_STATE_NO_GRAPH &&
         graph->m_szFileName == openPath;
}

void CTavrenPlayerDlg::OnBnClickedSave() {
  const int rows = m_listFiles.GetItemCount();
  int first = 0;
  while (first < rows && !IsCheckedRow(m_listFiles, first)) ++first;
  if (first == rows || m_listFiles.GetItemText(first, COL_PATH).IsEmpty()) return;
  CString folder;
  // The browser starts at the last save folder. Cancelling keeps that folder unchanged.
  if (!BrowseForFolder(L"SAVEDLG_CONTENTS", SaveFolderBrowseCallback, m_strSaveFolder,
                       BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE, &folder))
    return;
  m_strSaveFolder = folder;
  for (int row = 0; row < m_listFiles.GetItemCount(); ++row) {
    if (!IsCheckedRow(m_listFiles, row)) continue;
    const CString source = m_listFiles.GetItemText(row, COL_PATH);
    // A checked file no longer on disk is skipped without a message.
    if (Exists(source)) ShellCopy(source, CopyDestination(folder, m_listFiles.GetItemText(row, COL_NAME), source));
  }
}

bool CTavrenPlayerDlg::BrowseForFolder(LPCWSTR promptKey, BFFCALLBACK callback, const CString& preselect, UINT flags,
                                       CString* folder) {
  CLangStringTable table;
  wchar_t prompt[MAX_PATH] = {};
  std::wcsncpy(prompt, table.GetString(promptKey), MAX_PATH - 1);
  BROWSEINFOW info;
  info.hwndOwner = GetSafeHwnd();
  info.lpszTitle = prompt;
  info.ulFlags = flags;
  info.lpfn = callback;
  // The callbacks read lParam as a CString*. preselect lives for the whole modal browser call.
  info.lParam = reinterpret_cast<LPARAM>(&preselect);
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
  if (!chosen) return false;
  wchar_t path[MAX_PATH] = {};
  // The chosen item is freed whether or not it has a file-system path. folder is written either
  // way.
  const BOOL ok = SHGetPathFromIDListW(chosen, path);
  ILFree(chosen);
  *folder = path;
  return ok != FALSE;
}

void CTavrenPlayerDlg::OnBnClickedDelete() {
  const int rows = m_listFiles.GetItemCount();
  int checked = 0;
  int firstChecked = -1;
  bool playingChecked = false;
  for (int row = 0; row < rows; ++row) {
    if (!IsCheckedRow(m_listFiles, row)) continue;
    if (checked++ == 0) firstChecked = row;
    playingChecked = playingChecked || row == m_nCurItem;
  }
  // ChooseDeleteQuestion picks the question from the checked count and whether the open row is
  // among them. ConfirmDelete turns it into a yes or no.
  if (!ConfirmDelete(ChooseDeleteQuestion(checked, playingChecked))) return;
  std::vector<CString> undeleted;
  {
    // The wait cursor covers the delete, the re-list and the reselect. Its scope ends before the
    // failure box.
    CWaitCursor wait;
    undeleted = DeleteCheckedRows();
    // The list is rebuilt only while a type filter is on, and it keeps the day filter.
    if (const int filter = CheckedTypeFilter()) RebuildFileList(filter, m_btnCalendar.GetCheck() == BST_CHECKED);
    SelectRowAfterDelete(firstChecked);
  }
  // Once, after everything that could go has gone and the list shows what is left.
  if (undeleted.empty()) return;
  CLangStringTable table;
  TellFailure(NameFailures(table.GetString(L"DELETEDLG_FAIL"), undeleted, kNamedUndeleted,
                           table.GetString(L"DELETEDLG_FAIL_MORE")));
}

bool CTavrenPlayerDlg::ConfirmDelete(DeleteQuestion question) {
  CLangStringTable table;
  const CString refuse = table.GetString(L"DELETEDLG_CONTEXT1_2");
  const CString ask = table.GetString(L"DELETEDLG_CONTEXT1_1");
  switch (question) {
    // None asks nothing, and RefusePlaying only tells the user. Both delete nothing.
    // AskWithPlaying shows both texts, and OK goes ahead.
    case DeleteQuestion::None: return false;
    case DeleteQuestion::RefusePlaying: AfxMessageBox(refuse, MB_OK); return false;
    case DeleteQuestion::AskWithPlaying: return AfxMessageBox(refuse + L"\n" + ask, MB_OKCANCEL) == IDOK;
    case DeleteQuestion::Ask: return AfxMessageBox(ask, MB_OKCANCEL) == IDOK;
  }
  return false;
}

// The open recording is never deleted, whatever row it sits in after a re-list. Returns
// the names of the checked files that are still there (a file already gone is no failure).
std::vector<CString> CTavrenPlayerDlg::DeleteCheckedRows() {
  const CDShowGraph* graph = m_player.m_pGraph.get();
  const CString openPath = graph ? graph->m_szFileName : CString();
  std::vector<CString> undeleted;
  for (int row = 0; row < m_listFiles.GetItemCount(); ++row) {
    // The row at m_nCurItem is skipped and is not listed as undeleted.
    if (!IsCheckedRow(m_listFiles, row) || row == m_nCurItem) continue;
    const CString path = m_listFiles.GetItemText(row, COL_PATH);
    const bool open = !openPath.IsEmpty() && path == openPath;
    // A row whose path is the open graph's file is kept and listed. A failed DeleteFileW counts
    // only if the file is still there afterwards.
    if (open || (!DeleteFileW(path) && Exists(path))) undeleted.push_back(m_listFiles.GetItemText(row, COL_NAME));
  }
  return undeleted;
}

void CTavrenPlayerDlg::SelectRowAfterDelete(int firstChecked) {
  const int rows = m_listFiles.GetItemCount();
  if (rows == 0) return;
  // The first checked row's index is kept if it still exists, otherwise the last row is used. For
  // example, with first checked 8 and 6 rows left, row 5 is selected.
  const int row = firstChecked < rows ? firstChecked : rows - 1;
  ChangeTwins(m_listFiles, m_dlgFileList.m_listFiles, [row](CConfigListCtrl& list) { SelectOnlyRow(list, row); });
}

int FolderBrowseCallback(HWND hwnd, UINT uMsg, LPARAM, LPARAM lpData) {
  return InitFolderBrowser(hwnd, uMsg, lpData, L"FOLDERDLG_TITLE");
}

int SaveFolderBrowseCallback(HWND hwnd, UINT uMsg, LPARAM, LPARAM lpData) {
  return InitFolderBrowser(hwnd, uMsg, lpData, L"SAVEDLG_TITLE");
}
