// The main window's states keep the numbers its members hold and other windows read; the
// other tests use the names.
#include "player/PlayerStates.h"

#include <gtest/gtest.h>

#include "player/RecordingFolders.h"

TEST(PlayerStatesTest, NamesHoldTheirNumbers) {
  EXPECT_EQ(WINDOW_MODE_NORMAL, 1);
  EXPECT_EQ(WINDOW_MODE_FULL, 2);
  EXPECT_EQ(LAYOUT_LARGE_MAP, 16);

  EXPECT_EQ(VIEW_NONE, 0);
  EXPECT_EQ(VIEW_FRONT, 1);
  EXPECT_EQ(VIEW_REAR, 2);
  EXPECT_EQ(VIEW_BOTH, 4);

  EXPECT_EQ(MAP_MODE_NONE, 0);
  EXPECT_EQ(MAP_MODE_SMALL, 8);
  EXPECT_EQ(MAP_MODE_LARGE, 16);

  EXPECT_EQ(CONTROLS_NOTHING_LOADED, 0);
  EXPECT_EQ(CONTROLS_LIST_LOADED, 1);
  EXPECT_EQ(CONTROLS_RECORDING_OPEN, 2);

  EXPECT_EQ(STRIP_NONE, 0);
  EXPECT_EQ(STRIP_SHOW_PANELS, 21);
  EXPECT_EQ(STRIP_HIDE_PANELS, 22);

  EXPECT_EQ(FILTER_ALL, 1);
  EXPECT_EQ(FILTER_NORMAL, 2);
  EXPECT_EQ(FILTER_EVENT, 3);
  EXPECT_EQ(FILTER_MOTION, 4);
}
