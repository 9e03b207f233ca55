// Capture, copy and delete through the main window, over the scripted graph and real files.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "card/RecordingRow.h"
#include "platform/win/MessageBox.h"
#include "player/RecordingFolders.h"
#include "tests/player/PlayerDlgFixture.h"
#include "tests/support/ScopedMount.h"

namespace {

using fakegraph::TheWorld;
using playertest::PlayerDlgFixture;
using testsupport::ScopedMount;

// These command IDs are sent through Command; Row looks a recording's row up by name.
constexpr int kCapture = 1007;
constexpr int kSave = 1004;
constexpr int kDelete = 1005;

// A bottom-up 32-bit picture, every pixel of one colour.
std::vector<BYTE> Picture(LONG width, LONG height, BYTE blue, BYTE green, BYTE red) {
  // Only the header is written, with no colour table. A positive biHeight makes the rows
  // bottom-up.
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = 32;
  h.biCompression = BI_RGB;
  // The pixel bytes follow the header at 4 per pixel; 320×240 gives 307200 bytes.
  std::vector<BYTE> dib(sizeof h + static_cast<size_t>(width * height * 4));
  std::memcpy(dib.data(), &h, sizeof h);
  // Pixels are written in B, G, R order; the fourth byte of each stays zero from the vector's
  // initialisation.
  for (size_t i = sizeof h; i < dib.size(); i += 4) {
    dib[i] = blue;
    dib[i + 1] = green;
    dib[i + 2] = red;
  }
  return dib;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the file byte for byte. A missing file gives an empty string, which JpegSize turns into
  // (0, 0).
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Width and height from a JPEG's frame header; (0, 0) when there is none.
std::pair<int, int> JpegSize(const std::string& data) {
  // Data must start with the JPEG start-of-image marker FF D8; anything else gives (0, 0).
  if (data.size() < 4 || static_cast<unsigned char>(data[0]) != 0xFF || static_cast<unsigned char>(data[1]) != 0xD8)
    return {0, 0};
  // Walks the segments. Each starts with FF and a marker byte, then a big-endian length that
  // counts itself but not the marker, so the next segment starts at i + 2 + length. The i + 9
  // bound keeps the reads up to i + 8 in range.
  for (size_t i = 2; i + 9 < data.size();) {
    if (static_cast<unsigned char>(data[i]) != 0xFF) return {0, 0};
    unsigned char marker = static_cast<unsigned char>(data[i + 1]);
    size_t length = (static_cast<unsigned char>(data[i + 2]) << 8) | static_cast<unsigned char>(data[i + 3]);
    // C0 (baseline) and C2 (progressive) are frame headers. After the length comes one precision
    // byte at i + 4, then height at i + 5..6 and width at i + 7..8.
    if (marker == 0xC0 || marker == 0xC2) {
      int height = (static_cast<unsigned char>(data[i + 5]) << 8) | static_cast<unsigned char>(data[i + 6]);
      int width = (static_cast<unsigned char>(data[i + 7]) << 8) | static_cast<unsigned char>(data[i + 8]);
      return {width, height};
    }
    i += 2 + length;
  }
  return {0, 0};
}

class TavrenPlayerDlgFilesTest : public PlayerDlgFixture {
protected:
  // A card with recordings of the given names in "Driving" (and `events` in "Event"),
  // listed in the main window.
  void ListCard(const std::vector<std::string>& names, const std::vector<std::string>& events = {}) {
    // Folder names are appended to the card root as they stand in CardFolder, so paths are built
    // from the root AddCard returns.
    card = AddCard("CARD");
    for (const std::string& name : names) AddRecording("Driving", name);
    for (const std::string& name : events) AddRecording("Event", name);
    dlg->m_strCardPath = card;
    dlg->m_btnFileAll.SetCheck(BST_CHECKED);
    // In card mode FILTER_ALL scans Driving, Event and Parking under the root. Pump lets the
    // messages posted by the rebuild run before the test reads the list.
    ASSERT_TRUE(dlg->RebuildFileList(FILTER_ALL, false));
    Pump();
  }
  void AddRecording(const std::string& folder, const std::string& name) {
    const std::string path = CardFolder(folder);
    mkdir(path.c_str(), 0755);
    // Each file holds 2048 copies of its name's character at index 15. That is the '_' after the
    // time in every name used here, so a copy can be compared byte for byte. mkdir on an existing
    // folder simply fails and is ignored.
    std::ofstream(path + "/" + name, std::ios::binary) << std::string(2048, name[15]);
  }
  std::string CardFolder(const std::string& folder) const { return WideToFileSystem(card.str()) + folder; }
  std::string CardFile(const std::string& name, const std::string& folder = "Driving") const {
    return CardFolder(folder) + "/" + name;
  }

  // The name is matched against the COL_NAME text after conversion to wide characters; -1 means no
  // row has that name.
  int Row(const std::string& name) const {
    for (int row = 0; row < dlg->m_listFiles.GetItemCount(); ++row)
      if (dlg->m_listFiles.GetItemText(row, COL_NAME) == CString(FileSystemToWide(name))) return row;
    return -1;
  }
  void Check(const char* name) { dlg->m_listFiles.SetItemText(Row(name), COL_CHECK, L"1"); }
  void CheckAll() {
    for (int row = 0; row < dlg->m_listFiles.GetItemCount(); ++row) dlg->m_listFiles.SetItemText(row, COL_CHECK, L"1");
  }

  // Opens the row's recording in the scripted graph and marks it as the playing row.
  void Play(const char* name, int state = PLAY_STATE_RUNNING) {
    // m_nCurItem marks the playing row, and the delete command uses it to refuse the open
    // recording.
    ASSERT_EQ(dlg->m_player.Open(FileSystemToWide(CardFile(name)).c_str()), 1);
    dlg->m_nCurItem = Row(name);
    state == PLAY_STATE_RUNNING ? dlg->m_player.m_pGraph->Run() : dlg->m_player.m_pGraph->Pause();
  }

  std::string Documents(const std::string& file = "") const {
    // The capture folder is RODEMIR inside the temp documents folder. With no file argument, the
    // folder itself is returned.
    return temp.File("documents") + "/RODEMIR" + (file.empty() ? "" : "/" + file);
  }

  // The one failure box the command showed: its text, owned by the main window.
  void ExpectFailureBox(size_t index, const std::wstring& text) const {
    // index counts the boxes already shown, so the failure box must be the last one: size index +
    // 1.
    ASSERT_EQ(scripted.messageBoxes().size(), index + 1);
    const platform::MessageBoxRequest& box = scripted.messageBoxes()[index];
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.owner, Hwnd());
    // MB_ICONMASK keeps only the icon bits of the box type.
    EXPECT_EQ(box.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
  }

  CString card;
};

const char* const kFront = "20240101_123456_NOR_A2.AVI";  // 26 characters, '2' at index 21
const char* const kOther = "20240101_130000_NOR_A2.AVI";
const char* const kThird = "20240101_140000_NOR_A2.AVI";

TEST_F(TavrenPlayerDlgFilesTest, CaptureNeedsACardAndAnOpenRecording) {
  // Three attempts are made: with no card listed, with a listed card but nothing open, and with an
  // opened graph that is stopped. None of them reaches the save dialog.
  TheWorld().image = Picture(8, 8, 0, 0, 255);
  Command(kCapture);
  ListCard({kFront});
  Command(kCapture);
  ASSERT_EQ(dlg->m_player.Open(CString(CardFile(kFront).c_str())), 1);
  dlg->m_player.m_pGraph->Stop();
  Command(kCapture);
  EXPECT_TRUE(scripted.fileRequests().empty());
}

TEST_F(TavrenPlayerDlgFilesTest, TwoCameraCaptureWritesFrontAndRearStillsAtThePicturesSize) {
  ListCard({kFront});
  Play(kFront);
  // 652500000 × 100 ns is 65.25 s. It appears as 65250 ms in the suggested name.
  TheWorld().position = 652500000;  // 65.25 s
  TheWorld().image = Picture(320, 240, 0, 0, 255);
  // The answer ends in ".JPG", but the files checked are "shot_front.jpg" and "shot_rear.jpg". The
  // rear name is the front one with "_front" replaced by "_rear".
  scripted.FileAnswer(Utf8ToWide(Documents("shot_front.JPG")));
  Command(kCapture);

  ASSERT_EQ(scripted.fileRequests().size(), 1u);
  EXPECT_EQ(scripted.fileRequests()[0].initialFolder, Utf8ToWide(Documents()));
  EXPECT_EQ(scripted.fileRequests()[0].fileName, L"20240101_123456_IMG_C2_65250_front.jpg");
  EXPECT_EQ(JpegSize(ReadAll(Documents("shot_front.jpg"))), std::make_pair(320, 240));
  EXPECT_EQ(JpegSize(ReadAll(Documents("shot_rear.jpg"))), std::make_pair(320, 240));
  // The graph was running before the capture and runs again once the stills are written.
  EXPECT_EQ(dlg->m_player.m_pGraph->PlayState, PLAY_STATE_RUNNING);  // resumed
}

TEST_F(TavrenPlayerDlgFilesTest, RearStillNeverReplacesTheFront) {
  ListCard({kFront});
  Play(kFront);
  TheWorld().image = Picture(16, 16, 0, 255, 0);
  // "mine" has no "_front", so the front still becomes mine.jpg and the rear mine_rear.jpg.
  scripted.FileAnswer(Utf8ToWide(Documents("mine")));
  Command(kCapture);
  EXPECT_TRUE(Exists(Documents("mine.jpg")));
  EXPECT_TRUE(Exists(Documents("mine_rear.jpg")));
}

TEST_F(TavrenPlayerDlgFilesTest, CancelResumesOnlyWhatWasRunning) {
  ListCard({kFront});
  TheWorld().image = Picture(8, 8, 0, 0, 255);
  Play(kFront, PLAY_STATE_RUNNING);
  // After a cancel the graph runs again only if it was running. A paused graph stays paused, and
  // nothing is written under the default name for position 0.
  scripted.FileCancel();
  Command(kCapture);
  EXPECT_EQ(dlg->m_player.m_pGraph->PlayState, PLAY_STATE_RUNNING);

  Play(kFront, PLAY_STATE_PAUSED);
  scripted.FileCancel();
  Command(kCapture);
  EXPECT_EQ(dlg->m_player.m_pGraph->PlayState, PLAY_STATE_PAUSED);
  EXPECT_FALSE(Exists(Documents("20240101_123456_IMG_C2_0_front.jpg")));
}

// A capture folder that can be neither found nor made is named; playback goes on after.
TEST_F(TavrenPlayerDlgFilesTest, CaptureWithoutAFolderSaysSoAndRestoresPlayback) {
  ListCard({kFront});
  Play(kFront);
  TheWorld().image = Picture(8, 8, 0, 0, 255);
  // A plain file sits where the folder should be, so the folder can't be made. The box appears
  // before any save dialog. The callback sees playback paused while the box is up, and it runs
  // again after.
  std::ofstream(Documents()) << "a file where the folder should be";
  int stateWhileTold = -1;
  scripted.MessageBoxAnswer(IDOK, [&] { stateWhileTold = State(); });
  Command(kCapture);
  EXPECT_TRUE(scripted.fileRequests().empty());
  ExpectFailureBox(0, L"Can't create the folder for captured images.\n" + Utf8ToWide(Documents()));
  EXPECT_EQ(stateWhileTold, PLAY_STATE_PAUSED);
  EXPECT_EQ(State(), PLAY_STATE_RUNNING);
}

TEST_F(TavrenPlayerDlgFilesTest, CaptureFolderOnAReadOnlyDiskIsNamed) {
  ListCard({kFront});
  Play(kFront);
  TheWorld().image = Picture(8, 8, 0, 0, 255);
  // A read-only bind mount over documents keeps RODEMIR from being created. Without root the test
  // is skipped.
  ScopedMount readOnly(ScopedMount::Kind::ReadOnlyBind, temp.File("documents"));
  if (!readOnly.mounted()) GTEST_SKIP() << "needs root to mount";
  scripted.MessageBoxAnswer(IDOK);
  Command(kCapture);
  EXPECT_TRUE(scripted.fileRequests().empty());
  ExpectFailureBox(0, L"Can't create the folder for captured images.\n" + Utf8ToWide(Documents()));
  EXPECT_FALSE(Exists(Documents()));
  EXPECT_EQ(State(), PLAY_STATE_RUNNING);
}

// Stills chosen into a read-only folder, then onto a full disk: both are named in one
// box, nothing half-written is left, and playback goes on.
TEST_F(TavrenPlayerDlgFilesTest, StillsThatCannotBeWrittenAreNamedAndLeaveNothing) {
  ListCard({kFront});
  Play(kFront);
  TheWorld().image = Picture(320, 240, 0, 0, 255);
  const std::string locked = temp.File("locked");
  const std::string full = temp.File("full");
  mkdir(locked.c_str(), 0755);
  mkdir(full.c_str(), 0755);
  ScopedMount readOnly(ScopedMount::Kind::ReadOnlyBind, locked);
  ScopedMount disk(ScopedMount::Kind::Tmpfs, full);
  if (!readOnly.mounted() || !disk.mounted()) GTEST_SKIP() << "needs root to mount";
  // FillUp leaves no room on the tmpfs, so a write there fails. "filler" is the only entry left
  // afterwards.
  disk.FillUp();

  // The answers are used in order: the file name for the save dialog, then IDOK for the failure
  // box. Both stills fail and are named in one box, and the folder stays empty.
  scripted.FileAnswer(Utf8ToWide(locked + "/shot_front.jpg")).MessageBoxAnswer(IDOK);
  Command(kCapture);
  ExpectFailureBox(
      0, Utf8ToWide("Can't save the captured image.\n" + locked + "/shot_front.jpg\n" + locked + "/shot_rear.jpg"));
  EXPECT_TRUE(std::filesystem::is_empty(locked));
  EXPECT_EQ(State(), PLAY_STATE_RUNNING);

  scripted.FileAnswer(Utf8ToWide(full + "/shot")).MessageBoxAnswer(IDOK);
  Command(kCapture);
  // The answer "shot" gives shot.jpg and shot_rear.jpg, the same naming as with "mine" above.
  ExpectFailureBox(1, Utf8ToWide("Can't save the captured image.\n" + full + "/shot.jpg\n" + full + "/shot_rear.jpg"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(full)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"filler"});
  EXPECT_EQ(State(), PLAY_STATE_RUNNING);
}

// Each still is a file of its own: the front one failing does not cost the rear one.
TEST_F(TavrenPlayerDlgFilesTest, AFrontStillThatFailsIsNamedAndTheRearIsStillWritten) {
  ListCard({kFront});
  Play(kFront);
  TheWorld().image = Picture(16, 16, 0, 0, 255);
  mkdir(Documents().c_str(), 0755);
  // A folder at the front still's path makes only that write fail. The rear still is still written
  // at 16×16, and the folder stays in place.
  mkdir(Documents("shot_front.jpg").c_str(), 0755);  // a folder where the picture should go
  scripted.FileAnswer(Utf8ToWide(Documents("shot_front.jpg"))).MessageBoxAnswer(IDOK);
  Command(kCapture);
  ExpectFailureBox(0, L"Can't save the captured image.\n" + Utf8ToWide(Documents("shot_front.jpg")));
  EXPECT_EQ(JpegSize(ReadAll(Documents("shot_rear.jpg"))), std::make_pair(16, 16));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(Documents())) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"shot_front.jpg", "shot_rear.jpg"}));
}

// The card may go, or another recording open, while the save dialog is up: what was grabbed
// is kept, and whatever graph is there afterwards is neither captured from nor resumed.
TEST_F(TavrenPlayerDlgFilesTest, GraphClosedWhileTheDialogIsOpenIsLeftAlone) {
  ListCard({kFront, kOther});
  Play(kFront);
  TheWorld().image = Picture(8, 8, 0, 0, 255);
  // The callback closes the player while the save dialog is up. The front still, already grabbed,
  // is written; the rear is not, and no graph is made again.
  scripted.FileAnswer(Utf8ToWide(Documents("gone_front.jpg")), [this] { dlg->m_player.Close(); });
  Command(kCapture);
  EXPECT_TRUE(Exists(Documents("gone_front.jpg")));  // what was grabbed is kept
  EXPECT_FALSE(Exists(Documents("gone_rear.jpg")));
  EXPECT_EQ(dlg->m_player.m_pGraph, nullptr) << "a graph was made again";

  Play(kFront);
  int openedState = -1;
  scripted.FileAnswer(Utf8ToWide(Documents("moved_front.jpg")), [&] {
    ASSERT_EQ(dlg->m_player.Open(CString(CardFile(kOther).c_str())), 1);
    openedState = dlg->m_player.m_pGraph->PlayState;
    // The log is cleared after kOther opens, so the counts cover only what the capture did
    // afterwards: no Run and no GetCurrentImage on the new graph.
    TheWorld().log.clear();
  });
  Command(kCapture);
  EXPECT_TRUE(Exists(Documents("moved_front.jpg")));
  EXPECT_FALSE(Exists(Documents("moved_rear.jpg")));
  ASSERT_NE(dlg->m_player.m_pGraph, nullptr);
  EXPECT_EQ(dlg->m_player.m_pGraph->PlayState, openedState);
  EXPECT_EQ(TheWorld().Count("Run"), 0);
  EXPECT_EQ(TheWorld().Count("GetCurrentImage"), 0);
}

TEST_F(TavrenPlayerDlgFilesTest, SaveCopiesCheckedRecordingsUnderTheirOwnNames) {
  ListCard({kFront, kOther, kThird});
  std::string target = temp.File("target");
  mkdir(target.c_str(), 0755);
  // With nothing checked the command returns before asking for a folder.
  Command(kSave);  // nothing checked: no browser
  EXPECT_TRUE(scripted.folderRequests().empty());

  Check(kFront);
  Check(kThird);
  scripted.FolderAnswer(Utf8ToWide(target));
  Command(kSave);
  ASSERT_EQ(scripted.folderRequests().size(), 1u);
  EXPECT_EQ(scripted.folderRequests()[0].title, L"Save");
  EXPECT_EQ(ReadAll(target + "/" + kFront), ReadAll(CardFile(kFront)));
  EXPECT_EQ(ReadAll(target + "/" + kThird), ReadAll(CardFile(kThird)));
  EXPECT_FALSE(Exists(target + "/" + kOther));

  // The next copy starts in the last folder; a copy onto the card itself leaves it whole.
  scripted.FolderAnswer(Utf8ToWide(card.ToUtf8() + "Driving"));
  Command(kSave);
  ASSERT_EQ(scripted.folderRequests().size(), 2u);
  EXPECT_EQ(scripted.folderRequests()[1].selection, Utf8ToWide(target));
  EXPECT_EQ(ReadAll(CardFile(kFront)), std::string(2048, kFront[15]));
}

TEST_F(TavrenPlayerDlgFilesTest, DeleteRefusesThePlayingRecordingAndDeletesOnlyCheckedRows) {
  ListCard({kFront, kOther, kThird});
  Play(kFront);
  Check(kFront);
  scripted.MessageBoxAnswer(IDOK);
  // The playing row is the only row checked. Only the refusal shows, with an OK button, and the
  // file stays.
  Command(kDelete);
  ASSERT_EQ(scripted.messageBoxes().size(), 1u);
  EXPECT_EQ(scripted.messageBoxes()[0].text, L"Files being played can't be deleted.");
  // 0xF keeps the button-type bits of the box type.
  EXPECT_EQ(scripted.messageBoxes()[0].type & 0xF, static_cast<UINT>(MB_OK));
  EXPECT_TRUE(Exists(CardFile(kFront)));

  Check(kFront);
  Check(kThird);
  scripted.MessageBoxAnswer(IDCANCEL);
  Command(kDelete);
  // With the playing row and another row checked, the refusal and the question come in one box.
  // Cancel deletes nothing.
  EXPECT_EQ(scripted.messageBoxes()[1].text, L"Files being played can't be deleted.\nDelete selected file?");
  EXPECT_TRUE(Exists(CardFile(kThird)));

  scripted.MessageBoxAnswer(IDOK);
  // OK deletes kThird alone: kFront is still playing and kOther was never checked. Two rows
  // remain, and row 0 is selected.
  Command(kDelete);
  EXPECT_TRUE(Exists(CardFile(kFront)));
  EXPECT_TRUE(Exists(CardFile(kOther)));
  EXPECT_FALSE(Exists(CardFile(kThird)));
  ASSERT_EQ(dlg->m_listFiles.GetItemCount(), 2);
  EXPECT_EQ(dlg->m_listFiles.GetItemState(0, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));

  // The last row went: the new last row is selected.
  Check(kOther);
  scripted.MessageBoxAnswer(IDOK);
  Command(kDelete);
  // This box has only the question, without the refusal. kOther was the last row, so after it
  // goes, the single row left is selected.
  EXPECT_EQ(scripted.messageBoxes().back().text, L"Delete selected file?");
  EXPECT_FALSE(Exists(CardFile(kOther)));
  ASSERT_EQ(dlg->m_listFiles.GetItemCount(), 1);
  EXPECT_EQ(dlg->m_listFiles.GetItemState(0, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
}

TEST_F(TavrenPlayerDlgFilesTest, TheOpenRecordingSurvivesADeleteAfterTheRowsMoved) {
  ListCard({kFront, kOther});
  Play(kOther);
  // A re-list that leaves the playing index on another row must not expose the open file;
  // it was checked and stays, so it is named.
  dlg->m_nCurItem = Row(kFront);
  Check(kOther);
  scripted.MessageBoxAnswer(IDOK).MessageBoxAnswer(IDOK);
  Command(kDelete);
  EXPECT_TRUE(Exists(CardFile(kOther)));
  ExpectFailureBox(1, L"Can't delete the following files.\n" + Utf8ToWide(kOther));
}

// A card whose lock switch is on fails every file: one box after the re-list names the
// first five and counts the rest; every file stays, and so does every row.
TEST_F(TavrenPlayerDlgFilesTest, DeleteOnALockedCardNamesWhatStaysOnceAfterTheRelist) {
  std::vector<std::string> names;
  for (int i = 0; i < 7; ++i) names.push_back("20240101_12000" + std::to_string(i) + "_NOR_A2.AVI");
  ListCard(names);
  // A read-only bind mount over the whole card makes every delete fail.
  ScopedMount locked(ScopedMount::Kind::ReadOnlyBind, WideToFileSystem(card.str()));
  if (!locked.mounted()) GTEST_SKIP() << "needs root to mount";
  CheckAll();
  int rowsWhenTold = -1;
  int checkedWhenTold = 0;
  // The second box's callback counts the rows and the checked rows while that box is up. Seven
  // rows with none checked show that the list was rebuilt before the box appeared, and nothing was
  // deleted.
  scripted.MessageBoxAnswer(IDOK).MessageBoxAnswer(IDOK, [&] {
    rowsWhenTold = dlg->m_listFiles.GetItemCount();
    for (int row = 0; row < rowsWhenTold; ++row)
      checkedWhenTold += dlg->m_listFiles.GetItemText(row, COL_CHECK) == L"1";
  });
  Command(kDelete);
  std::wstring text = L"Can't delete the following files.";
  for (int i = 0; i < 5; ++i) text += L"\n" + Utf8ToWide(names[static_cast<size_t>(i)]);
  // Seven failures: the first five names, then "… and 2 more".
  ExpectFailureBox(1, text + L"\n… and 2 more");
  EXPECT_EQ(rowsWhenTold, 7);
  EXPECT_EQ(checkedWhenTold, 0) << "told before the re-list";
  for (const std::string& name : names) EXPECT_TRUE(Exists(CardFile(name))) << name;
}

// Only what stays is named: the files that could go are gone, and one already gone is no
// failure.
TEST_F(TavrenPlayerDlgFilesTest, DeleteNamesOnlyTheFilesThatStay) {
  const char* const kEvent = "20240101_150000_EVT_A2.AVI";
  ListCard({kFront, kOther, kThird}, {kEvent});
  ScopedMount locked(ScopedMount::Kind::ReadOnlyBind, CardFolder("Event"));
  if (!locked.mounted()) GTEST_SKIP() << "needs root to mount";
  CheckAll();
  // kThird is removed before the delete, and a file that is already gone is not reported. Only
  // kEvent, on the read-only Event folder, fails; it is the one row left when the box appears.
  std::filesystem::remove(CardFile(kThird));
  int rowsWhenTold = -1;
  scripted.MessageBoxAnswer(IDOK).MessageBoxAnswer(IDOK, [&] { rowsWhenTold = dlg->m_listFiles.GetItemCount(); });
  Command(kDelete);
  ExpectFailureBox(1, L"Can't delete the following files.\n" + Utf8ToWide(kEvent));
  EXPECT_EQ(rowsWhenTold, 1);
  EXPECT_FALSE(Exists(CardFile(kFront)));
  EXPECT_FALSE(Exists(CardFile(kOther)));
  EXPECT_TRUE(Exists(CardFile(kEvent, "Event")));
}

// Recordings from a card written by another system: names whose bytes are not UTF-8.
const char* const kForeign = "20240101_1234\xE9"
                             "6_NOR_A2.AVI";
// Like kForeign, this name holds a byte that is not valid UTF-8, here near its end.
const char* const kForeignToo = "20240101_130000_NOR_caf\xE9.AVI";

TEST_F(TavrenPlayerDlgFilesTest, ANameThatIsNotUtf8IsCapturedCopiedAndDeletedUnderItsOwnBytes) {
  ListCard({kForeign, kForeignToo, kOther});
  ASSERT_EQ(dlg->m_listFiles.GetItemCount(), 3);
  Play(kForeign);
  TheWorld().image = Picture(32, 24, 0, 0, 255);
  const std::string stills = temp.File("stills-\xE9");
  mkdir(stills.c_str(), 0755);
  // The suggested still name keeps the recording name's raw byte. The file names are converted
  // with FileSystemToWide, so the test and the program build the same bytes.
  scripted.FileAnswer(FileSystemToWide(stills + "/20240101_1234\xE9"
                                                "6_IMG_C2_0_front.jpg"));
  Command(kCapture);
  ASSERT_EQ(scripted.fileRequests().size(), 1u);
  EXPECT_EQ(scripted.fileRequests()[0].fileName, FileSystemToWide("20240101_1234\xE9"
                                                                  "6_IMG_C2_0_front.jpg"));
  EXPECT_EQ(JpegSize(ReadAll(stills + "/20240101_1234\xE9"
                                      "6_IMG_C2_0_front.jpg")),
            std::make_pair(32, 24));
  EXPECT_EQ(JpegSize(ReadAll(stills + "/20240101_1234\xE9"
                                      "6_IMG_C2_0_rear.jpg")),
            std::make_pair(32, 24));

  const std::string target = temp.File("Kopien-\xE9");
  mkdir(target.c_str(), 0755);
  Check(kForeign);
  Check(kForeignToo);
  scripted.FolderAnswer(FileSystemToWide(target));
  Command(kSave);
  EXPECT_EQ(ReadAll(target + "/" + kForeign), ReadAll(CardFile(kForeign)));
  EXPECT_EQ(ReadAll(target + "/" + kForeignToo), ReadAll(CardFile(kForeignToo)));

  // Closing the player and clearing the playing index keeps the delete from refusing kForeign.
  // Both foreign files go, and kOther is the only row left.
  dlg->m_player.Close();
  dlg->m_nCurItem = -1;
  Check(kForeign);
  Check(kForeignToo);
  scripted.MessageBoxAnswer(IDOK);
  Command(kDelete);
  EXPECT_FALSE(Exists(CardFile(kForeign)));
  EXPECT_FALSE(Exists(CardFile(kForeignToo)));
  ASSERT_EQ(dlg->m_listFiles.GetItemCount(), 1);
  EXPECT_EQ(dlg->m_listFiles.GetItemText(0, COL_NAME), CString(kOther));
}

}  // namespace
