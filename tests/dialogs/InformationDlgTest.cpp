/*
 * Tests the card information window: the recursive per-type size count of recordings, the GB text
 * format, and the opened window's figures, colors, per-language layout, placement, background,
 * dragging and closing. SparseFile gives files of chosen sizes. The window tests point
 * RODEMIR_DRIVES at a temporary folder holding an empty CARD folder, pump pending messages after
 * each test, and open each dialog modelessly over an owner window that supplies the language.
 */
#include "dialogs/InformationDlg.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "app/LangStringTable.h"
#include "platform/shell/Drives.h"
#include "platform/win/Keys.h"
#include "platform/win/Messages.h"
#include "res/dialogs/CardTemplates.h"
#include "tests/dialogs/CardTestSupport.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowHarness.h"

namespace {

namespace fs = std::filesystem;
using cardtest::SparseFile;

constexpr unsigned long long kMB = 1ull << 20;

CString Wide(const std::string& s) { return CString::FromUtf8(s); }
CString TextOf(CWnd& wnd) {
  CString text;
  wnd.GetWindowText(text);
  return text;
}
// The text is the one shown for some whole number of MB between the two figures.
bool ShownForSomeMB(const CString& text, unsigned long long a, unsigned long long b) {
  for (unsigned long long mb = std::min(a, b); mb <= std::max(a, b); ++mb)
    if (text == InfoSpaceText(mb / 1024.0)) return true;
  return false;
}
// Returns the child's rectangle in its parent's client coordinates.
CRect PlaceOf(CWnd& child) {
  CRect r;
  child.GetWindowRect(&r);
  child.GetParent()->ScreenToClient(&r);
  return r;
}

TEST(GetRecordSizeKBTest, CountsWholeKilobytesOfMatchingRecordingsInTheWholeTree) {
  testsupport::TempDir card;
  std::string driving = card.File("Driving");
  SparseFile(driving + "/20240101_120000_NOR2.AVI", 1023);  // under 1 KB: nothing
  for (const char* name : {"20240101_120100_NOR2.AVI", "20240101_120200_NOR.avi", "sub/20240101_120300_nor2.Avi"})
    SparseFile(driving + "/" + name, 1536);                     // 1 KB each, not 1.5
  SparseFile(driving + "/20240101_120400_EVT2.AVI", 4096);      // another type
  SparseFile(driving + "/20240101_120500_NOR2.MP4", 4096);      // not a recording
  SparseFile(driving + "/NOR.AVI", 4096);                       // too short to hold a code
  fs::create_directory(driving + "/20240101_120600_NOR2.AVI");  // a folder named like one
  // Three 1 KB files match NOR, one of them with lowercase name and extension inside a subfolder,
  // so matching ignores case and includes subfolders; the 1023-byte file adds 0.
  EXPECT_EQ(CInformationDlg::GetRecordSizeKB(Wide(driving), L"NOR"), 3u);
  // Only the 4 KB EVT file matches EVT.
  EXPECT_EQ(CInformationDlg::GetRecordSizeKB(Wide(driving), L"EVT"), 4u);
  // A folder that does not exist gives 0 rather than an error.
  EXPECT_EQ(CInformationDlg::GetRecordSizeKB(Wide(card.File("Parking")), L"MOT"), 0u);
}

// A card written by another system: names whose bytes are not UTF-8, on a card whose own
// folder's name is not either.
TEST(GetRecordSizeKBTest, NamesThatAreNotUtf8CountLikeAnyOther) {
  testsupport::TempDir card;
  std::string driving = card.File("CARD\xE9/Driving");
  SparseFile(driving + "/20240101_1201\xE9"
                       "0_NOR2.AVI",
             2048);
  SparseFile(driving + "/caf\xE9/20240101_120300_NOR_\xE9\xE8"
                       "2.AVI",
             3072);
  // The path is converted with FileSystemToWide rather than from UTF-8, because its bytes are not
  // UTF-8; 2 KB plus 3 KB gives 5.
  EXPECT_EQ(CInformationDlg::GetRecordSizeKB(FileSystemToWide(driving), L"NOR"), 5u);
}

TEST(GetRecordSizeKBTest, LinksToFoldersAreNotFollowedSoALoopEnds) {
  testsupport::TempDir card;
  std::string event = card.File("Event");
  SparseFile(event + "/inner/20240101_120000_EVT2.AVI", 2048);
  // A link back to the folder itself, which would recurse without end if it were followed.
  fs::create_directory_symlink(event, event + "/inner/loop");
  // A link to a folder that does not exist must not stop the walk.
  fs::create_directory_symlink(card.File("elsewhere"), event + "/dangling");
  SparseFile(card.File("outside/20240101_130000_EVT2.AVI"), 8192);
  // An 8 KB match reachable only through a link must not be counted.
  fs::create_directory_symlink(card.File("outside"), event + "/outside");
  // Only the 2 KB file in the real subfolder counts.
  EXPECT_EQ(CInformationDlg::GetRecordSizeKB(Wide(event), L"EVT"), 2u);
}

TEST(InfoSpaceTextTest, OneDecimalOfTheSinglePrecisionQuotient) {
  // 7168 MB divided by 1024 gives 7.0 GB.
  EXPECT_EQ(InfoSpaceText(7168 / 1024.0), L"7.0 GB");
  EXPECT_EQ(InfoSpaceText(1536 / 1024.0), L"1.5 GB");
  EXPECT_EQ(InfoSpaceText(0), L"0.0 GB");
  // Just over 16.05 GB of recordings: single precision rounds it below 16.05.
  unsigned long long kb = 16829645;
  // 16.05 times 1048576 is 16829644.8, so 16829645 KB is just over 16.05 in double precision.
  ASSERT_GT(kb / 1024.0 / 1024.0, 16.05);
  EXPECT_EQ(InfoSpaceText(kb / 1024.0 / 1024.0), L"16.0 GB");
}

// Each test gets a fresh drives folder with an empty CARD folder and an owner window in English.
class InformationDlgTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("RODEMIR_DRIVES", drives.path().c_str(), 1);
    root = drives.File("CARD");
    fs::create_directory(root);
  }
  void TearDown() override {
    unsetenv("RODEMIR_DRIVES");
    harness.Pump();
  }
  // Opens the window as the information command does.
  void Open(CInformationDlg& dlg) {
    ASSERT_TRUE(dlg.Create(IDD_INFORMATION, &owner));
    dlg.ShowWindow(SW_SHOWNORMAL);
    // Handles the messages caused by showing the window before the test reads it.
    harness.Pump();
  }

  platform::test::WindowHarness harness;
  testsupport::TempDir drives;
  std::string root;
  cardtest::OwnerWindow owner{LANG_ID_ENGLISH};
};

TEST_F(InformationDlgTest, ShowsTheCardsFiguresAndTheVersion) {
  // Where mounting is allowed the card is a file system of its own, whose free space no other
  // process changes while the test reads it; elsewhere it shares the test's disk.
  testsupport::ScopedMount card(testsupport::ScopedMount::Kind::Tmpfs, root, size_t{8} << 30);
  SparseFile(root + "/Driving/20240101_120000_NOR2.AVI", 1536 * kMB);
  SparseFile(root + "/Event/x/20240101_120000_EVT2.AVI", 256 * kMB);
  SparseFile(root + "/Parking/20240101_120000_MOT1.AVI", 3 * 1024 * kMB);
  CString rootPath = Wide(root + "/");
  ULARGE_INTEGER freeBefore{}, total{}, freeAfter{};
  // Free space read before and after the window opens brackets the window's own reading.
  ASSERT_TRUE(GetDiskFreeSpaceExW(rootPath, &freeBefore, &total, nullptr));

  // A folder of the card as the card path: the whole card is measured.
  CInformationDlg dlg(&owner, Wide(root + "/Driving"));
  Open(dlg);
  ASSERT_TRUE(GetDiskFreeSpaceExW(rootPath, &freeAfter, nullptr, nullptr));
  // The total is shown from whole MB (bytes shifted right by 20), then divided by 1024 into GB.
  EXPECT_EQ(TextOf(dlg.m_staticTotal), InfoSpaceText((total.QuadPart >> 20) / 1024.0));
  // Other processes write to the same disk: the figure lies between the readings around it.
  EXPECT_TRUE(ShownForSomeMB(TextOf(dlg.m_staticFree), freeBefore.QuadPart >> 20, freeAfter.QuadPart >> 20))
      << TextOf(dlg.m_staticFree).ToUtf8();
  // 1536 MB divided by 1024 gives 1.5 GB, from the NOR recording under Driving.
  EXPECT_EQ(TextOf(dlg.m_staticNormal), L"1.5 GB");
  EXPECT_EQ(TextOf(dlg.m_staticEvent), L"0.2 GB");  // 0.25 rounds to even
  // 3072 MB gives 3.0 GB, from the MOT recording under Parking.
  EXPECT_EQ(TextOf(dlg.m_staticMotion), L"3.0 GB");
  EXPECT_EQ(TextOf(dlg.m_staticVersion), L"2.0.3");
  EXPECT_EQ(TextOf(dlg.m_staticTitle), L"Information");
  EXPECT_EQ(TextOf(dlg.m_staticVersionCaption), L"KELVANE Version :");
  // Colors are compared as COLORREF values, laid out as 0x00BBGGRR.
  EXPECT_EQ(dlg.m_staticTotal.m_crText, COLORREF(0x1AB7EF));
  EXPECT_EQ(dlg.m_staticTotal.m_crBack, COLORREF(0x1E1E1E));
  EXPECT_EQ(dlg.m_staticMemory.m_crText, COLORREF(0xD3D3D3));
  EXPECT_EQ(dlg.m_staticTotalCaption.m_crBack, COLORREF(0xFFFFFFFF));
}

// With an empty card path, only the version is filled in and the figures stay empty.
TEST_F(InformationDlgTest, WithoutACardOnlyTheVersionIsFilledIn) {
  CInformationDlg dlg(&owner, CString());
  Open(dlg);
  EXPECT_EQ(TextOf(dlg.m_staticTotal), L"");
  EXPECT_EQ(TextOf(dlg.m_staticNormal), L"");
  EXPECT_EQ(TextOf(dlg.m_staticVersion), L"2.0.3");
}

// A card without Driving, Event or Parking folders shows 0.0 GB for each type rather than leaving
// it empty.
TEST_F(InformationDlgTest, MissingTypeFoldersShowNothingUsed) {
  CInformationDlg dlg(&owner, Wide(root + "/"));
  Open(dlg);
  EXPECT_EQ(TextOf(dlg.m_staticNormal), L"0.0 GB");
  EXPECT_EQ(TextOf(dlg.m_staticEvent), L"0.0 GB");
  EXPECT_EQ(TextOf(dlg.m_staticMotion), L"0.0 GB");
}

// Expected x positions for one language; the widths and heights checked below are fixed.
struct LanguageCase {
  WORD langID;
  int eventX;
  int totalX, totalWidth;
  int versionX;
};

TEST_F(InformationDlgTest, LabelsAreArrangedAndWordedForEachLanguage) {
  const LanguageCase cases[] = {
      {LANG_ID_KOREAN, 85, 90, 60, 132},
      {LANG_ID_ENGLISH, 76, 143, 60, 146},
      {LANG_ID_JAPANESE, 95, 84, 60, 162},
      {LANG_ID_RUSSIAN, 96, 164, 60, 188},
  };
  CLangStringTable table;
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.langID);
    // The owner's language is changed before each dialog is created, so each window reads it when
    // it opens.
    owner.m_wLangID = c.langID;
    CInformationDlg dlg(&owner, Wide(root + "/"));
    Open(dlg);
    // Each label as tall as its font's cell: 16, and 17 for the title and the headings.
    EXPECT_EQ(PlaceOf(dlg.m_staticEvent), CRect(CPoint(c.eventX, 146), CSize(60, 16)));
    EXPECT_EQ(PlaceOf(dlg.m_staticTotal), CRect(CPoint(c.totalX, 66), CSize(c.totalWidth, 16)));
    EXPECT_EQ(PlaceOf(dlg.m_staticVersion), CRect(CPoint(c.versionX, 252), CSize(60, 16)));
    EXPECT_EQ(PlaceOf(dlg.m_staticVersionCaption).top, 252);
    EXPECT_EQ(PlaceOf(dlg.m_staticMotion).Width(), 100);
    EXPECT_EQ(PlaceOf(dlg.m_staticTitle), CRect(CPoint(14, 6), CSize(200, 17)));
    EXPECT_EQ(PlaceOf(dlg.m_staticVersionHeading), CRect(CPoint(24, 225), CSize(270, 17)));
    EXPECT_EQ(TextOf(dlg.m_staticEventCaption), table.GetString(L"INFODLG_EVENT", c.langID));
    EXPECT_EQ(TextOf(dlg.m_staticMemory), table.GetString(L"INFODLG_MEMORY_INFORMATION", c.langID));
    EXPECT_EQ(TextOf(dlg.m_staticEvent), L"0.0 GB");
  }
}

TEST_F(InformationDlgTest, OpensCentredOverItsOwnerOnItsBackground) {
  CInformationDlg dlg(&owner, CString());
  Open(dlg);
  CRect window, ownerRect;
  dlg.GetWindowRect(&window);
  owner.GetWindowRect(&ownerRect);
  // The window is 338x308, and its center matches the owner's.
  EXPECT_EQ(window.Size(), CSize(338, 308));
  EXPECT_EQ(window.CenterPoint(), ownerRect.CenterPoint());
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_EQ(PlaceOf(dlg.m_btnClose), CRect(CPoint(307, 4), CSize(28, 22)));
  EXPECT_EQ(TextOf(dlg.m_btnClose), L"");

  CBitmap background;
  // Loads the bitmap resource the window is expected to paint, and compares three of its pixels
  // with the window's pixels at the same client points.
  ASSERT_TRUE(background.LoadBitmap(493));
  CDC mem;
  mem.CreateCompatibleDC(nullptr);
  CBitmap* old = mem.SelectObject(&background);
  for (CPoint p : {CPoint(2, 2), CPoint(300, 290), CPoint(170, 200)})
    EXPECT_EQ(harness.Pixel(dlg.m_hWnd, p), mem.GetPixel(p.x, p.y)) << p.x << "," << p.y;
  // Puts the DC's original bitmap back before the loaded bitmap is destroyed.
  mem.SelectObject(old);
}

TEST_F(InformationDlgTest, TheBackgroundAndTheLabelsDragTheWindow) {
  CInformationDlg dlg(&owner, CString());
  Open(dlg);
  CRect before;
  dlg.GetWindowRect(&before);
  CPoint onLabel = PlaceOf(dlg.m_staticVersionHeading).CenterPoint();
  harness.MoveTo(dlg.m_hWnd, onLabel);
  harness.Press(dlg.m_hWnd, onLabel);
  harness.MoveToScreen(CPoint(before.left + onLabel.x + 40, before.top + onLabel.y + 25));
  harness.Release(dlg.m_hWnd, onLabel + CPoint(40, 25));
  CRect after;
  dlg.GetWindowRect(&after);
  // Pressing on a label and dragging 40 pixels right and 25 down moves the whole window by the
  // same amount, so the labels pass the drag to the window.
  EXPECT_EQ(after.TopLeft(), before.TopLeft() + CPoint(40, 25));
  EXPECT_TRUE(dlg.IsWindowVisible());
}

TEST_F(InformationDlgTest, CloseButtonAndEscOnlyHideTheWindow) {
  CInformationDlg dlg(&owner, CString());
  Open(dlg);
  harness.Click(dlg.m_btnClose.m_hWnd, CPoint(10, 10));
  harness.Pump();
  EXPECT_FALSE(dlg.IsWindowVisible());
  // The close button hides the window but does not destroy it.
  EXPECT_TRUE(::IsWindow(dlg.m_hWnd));

  CInformationDlg again(&owner, CString());
  Open(again);
  // Esc goes to the focused window, so focus is set before the key is sent.
  again.SetFocus();
  harness.Key(VK_ESCAPE);
  harness.Pump();
  EXPECT_FALSE(again.IsWindowVisible());
  EXPECT_TRUE(::IsWindow(again.m_hWnd));
}

}  // namespace
