/*
 * Checks two things: the scan plan that RecordingFoldersToScan builds from a filter, a folder-mode
 * flag and a card path, and the file-list height FileListHeight gives for each map mode. Plan
 * turns each RecordingFolder into a (path, typeCode) pair, so a whole plan, including its order,
 * can be compared in one EXPECT_EQ.
 */
#include "player/RecordingFolders.h"

#include <gtest/gtest.h>

#include "player/FileListPlacement.h"
#include "player/PlayerStates.h"

namespace {

// Keeps the folders in the order RecordingFoldersToScan returns them, so the expected lists also
// pin down the order Driving, Event, Parking.
std::vector<std::pair<CString, CString>> Plan(int filter, bool folderMode, const CString& card) {
  std::vector<std::pair<CString, CString>> plan;
  for (const RecordingFolder& f : RecordingFoldersToScan(filter, folderMode, card))
    plan.emplace_back(f.path, f.typeCode);
  return plan;
}

using Pairs = std::vector<std::pair<CString, CString>>;

}  // namespace

TEST(RecordingFoldersTest, CardModeSearchesTheFilterFoldersUnderTheRoot) {
  EXPECT_EQ(
      Plan(FILTER_ALL, false, L"/media/CARD/"),
      (Pairs{{L"/media/CARD/Driving", L"NOR"}, {L"/media/CARD/Event", L"EVT"}, {L"/media/CARD/Parking", L"MOT"}}));
  EXPECT_EQ(Plan(FILTER_NORMAL, false, L"/media/CARD/"), (Pairs{{L"/media/CARD/Driving", L"NOR"}}));
  EXPECT_EQ(Plan(FILTER_EVENT, false, L"/media/CARD/"), (Pairs{{L"/media/CARD/Event", L"EVT"}}));
  EXPECT_EQ(Plan(FILTER_MOTION, false, L"/media/CARD/"), (Pairs{{L"/media/CARD/Parking", L"MOT"}}));
  // Any other number is All.
  EXPECT_EQ(Plan(0, false, L"/c/"), Plan(FILTER_ALL, false, L"/c/"));
  // Both 0 and 7 lie outside FILTER_ALL..FILTER_MOTION (1 to 4), and each gives the same plan as
  // FILTER_ALL.
  EXPECT_EQ(Plan(7, false, L"/c/"), Plan(FILTER_ALL, false, L"/c/"));
  // A browsed folder left as the card path gets the names appended as they stand.
  EXPECT_EQ(Plan(FILTER_NORMAL, false, L"/home/u/rec"), (Pairs{{L"/home/u/recDriving", L"NOR"}}));
}

// In folder mode no subfolder name is appended: the one path is listed once for each code, NOR,
// EVT and MOT.
TEST(RecordingFoldersTest, FolderModeSearchesTheOneFolderOncePerCode) {
  EXPECT_EQ(Plan(FILTER_ALL, true, L"/home/u/rec"),
            (Pairs{{L"/home/u/rec", L"NOR"}, {L"/home/u/rec", L"EVT"}, {L"/home/u/rec", L"MOT"}}));
  EXPECT_EQ(Plan(FILTER_MOTION, true, L"/home/u/rec"), (Pairs{{L"/home/u/rec", L"MOT"}}));
}

// An empty card path gives an empty plan in both modes, so nothing is scanned.
TEST(RecordingFoldersTest, WithoutACardPathNothingIsSearched) {
  EXPECT_TRUE(Plan(FILTER_ALL, false, L"").empty());
  EXPECT_TRUE(Plan(FILTER_EVENT, true, L"").empty());
}

TEST(RecordingFoldersTest, ListStopsAboveTheSmallMap) {
  // Only the small map shortens the list, to 310; with no map or with the large map it stays 508.
  EXPECT_EQ(FileListHeight(MAP_MODE_SMALL), 310);
  EXPECT_EQ(FileListHeight(MAP_MODE_NONE), 508);
  EXPECT_EQ(FileListHeight(MAP_MODE_LARGE), 508);
}
