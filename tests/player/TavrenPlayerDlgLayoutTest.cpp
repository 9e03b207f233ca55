/*
 * Checks where the player dialog places its controls in each layout: the normal window, the
 * large-map layout, the full window that covers the screen, and the pointer strips that show or
 * hide panels there. Each test starts from a dialog created by PlayerDlgFixture. It switches
 * layout through SetLayoutMode, Command or OnMouseMove, then reads control rectangles and
 * visibility by id. Expected rectangles are written with At as origin plus size. A count of 37
 * visible NormalLayout controls shows that a layout was fully undone back to the normal window.
 */
#include <gtest/gtest.h>

#include "player/PlayerLayout.h"
#include "tests/player/PlayerDlgFixture.h"

namespace {

using playertest::PlayerDlgFixture;
using playertest::ScopedEnv;

// Builds a rectangle from origin and size, so At(647, 53, 36, 22) is CRect(647, 53, 683, 75).
CRect At(int x, int y, int cx, int cy) { return CRect(x, y, x + cx, y + cy); }

const int kFullWindowShown[] = {1002, 1008, 1013, 1014, 1015, 1016, 1017, 1020, 1022};

class TavrenPlayerDlgLayoutTest : public PlayerDlgFixture {
protected:
  CRect WindowRect() const {
    CRect rect;
    dlg->GetWindowRect(&rect);
    return rect;
  }
  int VisibleCount() const {
    int count = 0;
    // Counts only visibility among the ids NormalLayout(0) lists; where those controls sit does
    // not affect the result.
    for (const ControlPlace& place : NormalLayout(0)) count += Visible(place.id) ? 1 : 0;
    return count;
  }
};

TEST_F(TavrenPlayerDlgLayoutTest, NormalWindowPlacesEveryControlAndTheMapButtonsFollowTheSmallMap) {
  ASSERT_TRUE(created);
  EXPECT_EQ(Rect(1008), At(647, 53, 36, 22));
  EXPECT_EQ(Rect(1020), At(30, 474, 391, 20));
  EXPECT_EQ(Rect(1069), At(121, 57, 290, 15));
  EXPECT_EQ(Rect(1018), At(937, 639, 36, 22));
  EXPECT_EQ(Rect(1019), At(973, 639, 37, 22));
  EXPECT_EQ(Rect(IDC_LIST_FILES).TopLeft(), CPoint(695, 126));
  // With no map mode chosen yet, the map host gets an empty rectangle.
  EXPECT_TRUE(Rect(IDC_MAP).IsRectEmpty());
  EXPECT_EQ(VisibleCount(), 37);

  dlg->m_nMapMode = MAP_MODE_SMALL;
  dlg->SetLayoutMode(WINDOW_MODE_NORMAL);
  // Showing the small map shrinks the file list from 508 to 310 pixels high (126 + 310 = 436), and
  // the two map buttons move up from 639 to 441, five pixels below the list's bottom in both
  // cases.
  EXPECT_EQ(Rect(1018).top, 441);
  EXPECT_EQ(Rect(1019).top, 441);
  // Offline the page cannot load, so the small map stays out of sight.
  EXPECT_EQ(Rect(IDC_MAP), At(676, 71, 0, 0));
  {
    // The layout is redone inside the scope because the online flag only takes effect on the next
    // layout; online, the map fills 695..1019 by 466..663.
    ScopedEnv online("RODEMIR_ONLINE", "1");
    dlg->SetLayoutMode(WINDOW_MODE_NORMAL);
    EXPECT_EQ(Rect(IDC_MAP), At(695, 466, 324, 197));
  }
}

TEST_F(TavrenPlayerDlgLayoutTest, LargeMapIsALayoutOfTheNormalWindowAndTheNormalLayoutUndoesIt) {
  ASSERT_TRUE(created);
  // The large map is a layout, not a window mode: SetLayoutMode returns 0 and the window mode
  // stays normal.
  EXPECT_EQ(dlg->SetLayoutMode(LAYOUT_LARGE_MAP), 0);
  EXPECT_EQ(dlg->m_nWindowMode, WINDOW_MODE_NORMAL);
  EXPECT_EQ(Rect(1018), At(897, 12, 37, 28));
  EXPECT_TRUE(Visible(1018));
  EXPECT_EQ(Rect(1002), At(150, 12, 37, 28));
  EXPECT_EQ(Rect(IDC_MAP), At(2, 48, 1017, 615));
  // Every control the map covers is hidden, and so is the first video pane.
  for (int id : {1008, 1013, 1020, 1022, 1069, 1019, IDC_LIST_FILES}) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_FALSE(dlg->m_wndVideo1.IsWindowVisible());

  // Redoing the normal layout moves 1018 and 1002 back and restores all 37 visible controls.
  dlg->SetLayoutMode(WINDOW_MODE_NORMAL);
  EXPECT_EQ(Rect(1018), At(937, 639, 36, 22));
  EXPECT_EQ(Rect(1002), At(901, 12, 37, 28));
  EXPECT_EQ(VisibleCount(), 37);
  EXPECT_TRUE(Visible(IDC_LIST_FILES));
}

TEST_F(TavrenPlayerDlgLayoutTest, UnknownLayoutOrStateChangesNothing) {
  ASSERT_TRUE(created);
  // An unknown layout value 7 still returns 0 and leaves the window mode and the visible set as
  // they were.
  EXPECT_EQ(dlg->SetLayoutMode(7), 0);
  EXPECT_EQ(dlg->m_nWindowMode, WINDOW_MODE_NORMAL);
  EXPECT_EQ(VisibleCount(), 37);
  dlg->EnableControls(CONTROLS_LIST_LOADED);
  // The unknown states 3 and -1 follow the list-loaded state, and the checks expect its enabled
  // set to remain.
  dlg->EnableControls(3);
  dlg->EnableControls(-1);
  EXPECT_TRUE(Enabled(1003));
  EXPECT_FALSE(Enabled(1015));
}

TEST_F(TavrenPlayerDlgLayoutTest, FullWindowCoversTheScreenAndTheRoundTripRestoresTheNormalWindow) {
  ASSERT_TRUE(created);
  // The normal window is first moved to a known place so the return from the full window can be
  // compared with it.
  dlg->MoveWindow(100, 50, 1022, 682, TRUE);
  Command(IDC_BTN_EXTEND);
  EXPECT_EQ(dlg->m_nWindowMode, WINDOW_MODE_FULL);
  // The full window takes the whole 1920 x 1080 screen, and controls are laid along its edges,
  // e.g. 1002 at (1826, 1044), 36 pixels above the bottom.
  EXPECT_EQ(WindowRect(), CRect(0, 0, 1920, 1080));
  EXPECT_EQ(Rect(1002), At(1826, 1044, 37, 28));
  EXPECT_EQ(Rect(1008), At(1864, 7, 36, 22));
  EXPECT_EQ(Rect(1013).left, 1370);
  EXPECT_EQ(Rect(1014).left, 1406);
  EXPECT_EQ(Rect(1015).left, 1455);
  EXPECT_EQ(Rect(1016).left, 1504);
  EXPECT_EQ(Rect(1017).left, 1540);
  EXPECT_EQ(Rect(1017).top, 1044);
  EXPECT_EQ(Rect(1020), At(20, 1041, 1321, 20));
  EXPECT_EQ(Rect(1022), At(1629, 1049, 181, 15));
  for (int id : kFullWindowShown) EXPECT_TRUE(Visible(id)) << id;
  // These normal-window controls, the file list and the map have no place in the full window.
  for (int id : {1000, 1001, 1003, 1009, 1021, 1023, 1069, IDC_LIST_FILES}) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_TRUE(Rect(IDC_MAP).IsRectEmpty());

  Command(IDC_BTN_EXTEND);
  EXPECT_EQ(dlg->m_nWindowMode, WINDOW_MODE_NORMAL);
  // The second extend command restores the saved window rectangle exactly, and the normal layout
  // with it.
  EXPECT_EQ(WindowRect(), At(100, 50, 1022, 682));
  EXPECT_EQ(Rect(1002), At(901, 12, 37, 28));
  EXPECT_EQ(Rect(1020), At(30, 474, 391, 20));
  EXPECT_EQ(VisibleCount(), 37);
}

TEST_F(TavrenPlayerDlgLayoutTest, PointerStripsActOnlyInTheFullWindowAndOnlyWhenTheActionChanges) {
  ASSERT_TRUE(created);
  // Normal window: nothing the pointer does hides or shows anything.
  dlg->OnMouseMove(0, CPoint(500, 10));
  dlg->OnMouseMove(0, CPoint(500, 300));
  // m_nStripAction stays STRIP_NONE outside the full window.
  EXPECT_EQ(dlg->m_nStripAction, STRIP_NONE);
  EXPECT_EQ(VisibleCount(), 37);

  Command(IDC_BTN_EXTEND);
  // At y = 39, the last row of the top strip, the action becomes STRIP_SHOW_PANELS; 1008 is then
  // visible while 1002, 1013, 1015, 1020 and 1022 are hidden.
  dlg->OnMouseMove(0, CPoint(500, 39));
  EXPECT_EQ(dlg->m_nStripAction, STRIP_SHOW_PANELS);
  EXPECT_TRUE(Visible(1008));
  for (int id : {1002, 1013, 1015, 1020, 1022}) EXPECT_FALSE(Visible(id)) << id;
  // y = 40 belongs to neither strip; y = H - 44 is the bottom strip's first row.
  dlg->OnMouseMove(0, CPoint(500, 40));
  EXPECT_EQ(dlg->m_nStripAction, STRIP_HIDE_PANELS);
  EXPECT_FALSE(Visible(1008));
  // Re-showing the extend button by hand lets the next check see whether an unchanged action gets
  // applied again.
  dlg->m_btnExtend.ShowWindow(SW_SHOWNORMAL);
  // y = 1035 is still between the strips (1080 - 44 = 1036), so the action stays STRIP_HIDE_PANELS
  // and nothing is redone.
  dlg->OnMouseMove(0, CPoint(500, 1035));
  EXPECT_TRUE(Visible(1008)) << "a second move in the middle does nothing";
  dlg->OnMouseMove(0, CPoint(500, 1036));
  EXPECT_EQ(dlg->m_nStripAction, STRIP_SHOW_PANELS);
}

TEST_F(TavrenPlayerDlgLayoutTest, ControlSetUpGivesRangesVolumeAndColumns) {
  ASSERT_TRUE(created);
  // The speed slider runs 1..9 and starts in the middle at 5, brightness starts at 0 with a
  // minimum of -150, and volume starts at 50 with a maximum of 99.
  EXPECT_EQ(dlg->m_sliderSpeed.GetRangeMin(), 1);
  EXPECT_EQ(dlg->m_sliderSpeed.GetRangeMax(), 9);
  EXPECT_EQ(dlg->m_sliderSpeed.GetPos(), 5);
  EXPECT_EQ(dlg->m_sliderBrightness.GetRangeMin(), -150);
  EXPECT_EQ(dlg->m_sliderBrightness.GetPos(), 0);
  EXPECT_EQ(dlg->m_sliderVolume.GetRangeMax(), 99);
  EXPECT_EQ(dlg->m_sliderVolume.GetPos(), 50);
  EXPECT_FALSE(Checked(1026));
  EXPECT_EQ(dlg->m_listFiles.GetExtendedStyle(), LVS_EX_FULLROWSELECT);
  const int kWidths[] = {163, 51, 54, 40, 0, 0};
  // The list has six columns, and the last two have width 0.
  for (int column = 0; column < 6; ++column) EXPECT_EQ(dlg->m_listFiles.GetColumnWidth(column), kWidths[column]);
  CString caption;
  dlg->m_btnPlay.GetWindowText(caption);
  EXPECT_EQ(caption, L"");
  // Nothing is open, so neither pane shows.
  EXPECT_FALSE(dlg->m_wndVideo1.IsWindowVisible());
  EXPECT_FALSE(dlg->m_wndVideo2.IsWindowVisible());
  // The player is given both pane window handles at set-up, even though both panes are hidden.
  EXPECT_EQ(dlg->m_player.m_hWndVideo1, dlg->m_wndVideo1.GetSafeHwnd());
  EXPECT_EQ(dlg->m_player.m_hWndVideo2, dlg->m_wndVideo2.GetSafeHwnd());
}

}  // namespace
