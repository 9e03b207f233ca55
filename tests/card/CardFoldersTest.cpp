#include "card/CardFolders.h"

#include <gtest/gtest.h>

TEST(CardFoldersTest, SearchPattern) {
  EXPECT_EQ(RecordingSearchPattern(L"/media/CARD/Driving"), L"/media/CARD/Driving/*.*");
  EXPECT_EQ(RecordingSearchPattern(L"/"), L"/*.*");
  EXPECT_EQ(RecordingSearchPattern(L"/media/CARD/"), L"/media/CARD/*.*");
}
