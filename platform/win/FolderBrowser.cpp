/*
 * Emulates the shell's modal folder browser. SHBrowseForFolderW creates a hidden popup window of a
 * private class and hands it to the caller's callback with BFFM_INITIALIZED. It then builds a
 * FolderRequest from the window's title, the prompt, the preselection and the flags, and passes it
 * to the presenter's ChooseFolder. BrowserProc finds the window's BrowserState and stores any
 * BFFM_SETSELECTIONW path there. While the state's open flag is set, which is only during
 * ChooseFolder, each new selection is also forwarded to the presenter. The chosen path becomes an
 * item-id list, and its last component fills the caller's display-name buffer.
 */
#include "platform/win/FolderBrowser.h"

#include <glib.h>

#include <cwchar>
#include <memory>
#include <string>

#include "platform/base/PlatformText.h"
#include "platform/base/String.h"
#include "platform/win/Presenter.h"
#include "platform/win/WindowClass.h"
#include "platform/win/detail/ControlSupport.h"
#include "platform/win/detail/ModalOwner.h"

namespace {

constexpr wchar_t kBrowserClass[] = L"RodemirFolderBrowser";

// Per-window data shared by SHBrowseForFolderW and BrowserProc through SetWindowState and
// GetWindowState.
struct BrowserState {
  std::wstring selection;
  bool open = false;  // the presenter shows the chooser
};

// BFFM_SETSELECTIONW: a path, or an item-id list when wParam is FALSE.
LRESULT SetSelection(HWND hwnd, BrowserState& s, WPARAM byPath, LPARAM lParam) {
  // The buffer starts zeroed and wcsncpy copies at most MAX_PATH - 1 characters, so the last slot
  // stays a terminator. A null path pointer stores an empty selection.
  wchar_t path[MAX_PATH] = {};
  if (byPath) {
    if (auto* text = reinterpret_cast<LPCWSTR>(lParam)) std::wcsncpy(path, text, MAX_PATH - 1);
  } else if (!SHGetPathFromIDListW(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), path)) {
    return FALSE;
  }
  s.selection = path;
  // Before ChooseFolder starts, the selection is only stored; SHBrowseForFolderW then reads it to
  // pick the opening folder.
  if (s.open) platform::GetPresenter().FolderSelectionChanged(hwnd, s.selection);
  return TRUE;
}

LRESULT BrowserProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = platform::GetWindowState<BrowserState>(hwnd);
  // Messages that arrive before SetWindowState attaches the state, such as those sent during
  // creation, go to the default procedure.
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case BFFM_SETSELECTIONW: return SetSelection(hwnd, *s, wParam, lParam);
    case BFFM_ENABLEOK:
    // Accepted and answered with 0; they change nothing.
    case BFFM_SETSTATUSTEXTW: return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void RegisterBrowserClass() {
  // The static initialiser runs only on the first call, so the class is registered once per
  // process.
  static const bool registered = [] {
    WNDCLASS wc;
    wc.lpszClassName = kBrowserClass;
    wc.lpfnWndProc = BrowserProc;
    return RegisterClass(&wc) != FALSE;
  }();
  (void)registered;
}

// The browser's window: hidden, owned by the owner, destroyed with the object.
struct BrowserWindow {
  HWND hwnd = nullptr;
  // Runs on every return from SHBrowseForFolderW. The IsWindow check covers a callback that has
  // already destroyed the window.
  ~BrowserWindow() {
    if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  }
};

void FillDisplayName(LPWSTR buffer, const std::wstring& path) {
  if (!buffer) return;
  // Uses the text after the last '/'. A path with no slash, or one ending in a slash, is used
  // whole: "/home/a/photos" gives "photos", while "/home/a/" is kept as it is.
  size_t slash = path.find_last_of(L'/');
  std::wstring name = slash == std::wstring::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
  std::wcsncpy(buffer, name.c_str(), MAX_PATH - 1);
  buffer[MAX_PATH - 1] = 0;
}

// The folder the chooser opens on: the one preselected, while it exists, else the home folder.
std::wstring OpeningFolder(const std::wstring& selection) {
  // The selection is converted to the file-system encoding for g_file_test. A missing path, or one
  // that is not a directory, falls back to the home folder.
  if (!selection.empty() && g_file_test(WideToFileSystem(selection).c_str(), G_FILE_TEST_IS_DIR)) return selection;
  return FileSystemToWide(g_get_home_dir());
}

}  // namespace

PIDLIST_ABSOLUTE SHBrowseForFolderW(LPBROWSEINFOW lpbi) {
  if (!lpbi) return nullptr;
  RegisterBrowserClass();
  platform::detail::ModalOwner owner(lpbi->hwndOwner);
  BrowserWindow browser;
  std::wstring title = platform::GetPlatformText(platform::PlatformText::BrowseForFolderTitle);
  browser.hwnd =
      CreateWindowEx(0, kBrowserClass, title.c_str(), WS_POPUP, 0, 0, 0, 0, owner.handle(), nullptr, nullptr);
  if (!browser.hwnd) return nullptr;
  auto state = std::make_shared<BrowserState>();
  platform::SetWindowState(browser.hwnd, state);
  // The callback may set the title or the selection, or destroy the window. If the window is gone,
  // the call returns null before anything is shown.
  if (lpbi->lpfn) lpbi->lpfn(browser.hwnd, BFFM_INITIALIZED, 0, lpbi->lParam);
  if (!IsWindow(browser.hwnd)) return nullptr;

  platform::FolderRequest request;
  request.owner = owner.handle();
  request.browser = browser.hwnd;
  // The title is read back from the window, so a SetWindowText made in the callback replaces the
  // default title.
  request.title = platform::detail::WindowText(browser.hwnd);
  request.prompt = lpbi->lpszTitle ? lpbi->lpszTitle : L"";
  request.selection = OpeningFolder(state->selection);
  // The new-folder button is offered only with the new dialog style and when it is not suppressed.
  request.newFolderButton = (lpbi->ulFlags & BIF_NEWDIALOGSTYLE) && !(lpbi->ulFlags & BIF_NONEWFOLDERBUTTON);
  state->open = true;
  std::wstring path;
  bool chosen = platform::GetPresenter().ChooseFolder(request, &path);
  state->open = false;
  // A cancelled chooser or an empty path returns null and leaves the display-name buffer
  // untouched.
  if (!chosen || path.empty()) return nullptr;
  FillDisplayName(lpbi->pszDisplayName, path);
  return ILCreateFromPathW(path.c_str());
}
