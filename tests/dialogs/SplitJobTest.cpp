/*
 * Tests for the split job's helpers, which take a two-camera recording apart into one file per
 * camera. IsTwoCameraName decides from a file's name alone whether it holds two cameras.
 * SplitOutputFile names each camera's output, and SplitParameters builds the converter's parameter
 * line from an input and that output. FitsParameterLine guards which paths may go into that line.
 * FirstCheckedRow picks the row of the recordings list to work on.
 */
#include "dialogs/SplitJob.h"

#include <gtest/gtest.h>

#include "card/RecordingRow.h"
#include "platform/shell/Process.h"
#include "tests/dialogs/CardTestSupport.h"
#include "tests/support/WindowHarness.h"

namespace {

using Args = std::vector<std::wstring>;

TEST(SplitJobTest, OnlyNamesWithTwoBeforeTheLastDotAreTwoCameraRecordings) {
  // The character just before the last dot must be '2', and the extension's case does not matter.
  EXPECT_TRUE(IsTwoCameraName(L"20240101_120000_NOR2.AVI"));
  EXPECT_TRUE(IsTwoCameraName(L"20240101_120000_NOR2.avi"));
  // Only the last dot counts, so the earlier dot here is ignored.
  EXPECT_TRUE(IsTwoCameraName(L"x.2.AVI"));
  EXPECT_FALSE(IsTwoCameraName(L"20240101_120000_NOR1.AVI"));
  EXPECT_FALSE(IsTwoCameraName(L"20240101_120000_NOR.AVI"));
  // With no dot there is no "before the last dot", so the name is refused.
  EXPECT_FALSE(IsTwoCameraName(L"20240101_120000_NOR2"));
  EXPECT_FALSE(IsTwoCameraName(L".AVI"));
  EXPECT_FALSE(IsTwoCameraName(L""));
}

TEST(SplitJobTest, OutputsDropTheExtensionWhateverItsCase) {
  // The output is the folder, '/', the name without its last extension, "_Front" or "_Rear", and a
  // lower-case ".avi".
  EXPECT_EQ(SplitOutputFile(L"/d/RODEMIR", L"20240101_120000_NOR2.AVI", SplitCamera::Front),
            L"/d/RODEMIR/20240101_120000_NOR2_Front.avi");
  // Only the last extension goes, so "a.b2.avi" keeps its inner dot and becomes "a.b2_Rear.avi".
  EXPECT_EQ(SplitOutputFile(L"/d/RODEMIR", L"a.b2.avi", SplitCamera::Rear), L"/d/RODEMIR/a.b2_Rear.avi");
}

// The line the converter is given comes apart into exactly these arguments, whatever the
// paths hold, so no path can add an option or a file of its own.
TEST(SplitJobTest, ParameterLinesComeApartIntoTheConvertersArguments) {
  // Paths with spaces, backslashes, shell characters, single quotes, a leading dash and non-Latin
  // letters.
  const CString inputs[] = {L"/media/u/CARD/Driving/20240101_120000_NOR2.AVI",
                            L"/media/u/my card/a b\\c $(x) ; 'q' -y/20240101_120000_NOR2.AVI",
                            L"/tmp/\uCE74\uB4DC/\u0437\u0430\u043F\u0438\u0441\u044C2.AVI"};
  for (const CString& input : inputs) {
    // The output is named after the input's file name, the part after its last '/'.
    CString output =
        SplitOutputFile(L"/home/u/Documents/RODEMIR", input.Mid(input.ReverseFind(L'/') + 1), SplitCamera::Rear);
    EXPECT_EQ(platform::SplitCommandLine(SplitParameters(SplitCamera::Front, input, output)),
              (Args{L"-xerror", L"-fflags", L"+discardcorrupt", L"-i", input.str(), L"-y", L"-map", L"0:0", L"-map",
                    L"0:2", L"-vcodec", L"copy", L"-acodec", L"copy", output.str()}));
    // Index 7 is the first "-map" value: the rear camera takes stream 0:1 where the front takes
    // 0:0, and both take 0:2.
    EXPECT_EQ(platform::SplitCommandLine(SplitParameters(SplitCamera::Rear, input, output))[7], L"0:1");
    EXPECT_TRUE(FitsParameterLine(input));
  }
  // Both paths go into the raw line inside double quotes, which is what keeps spaces and symbols
  // inside one argument.
  EXPECT_EQ(SplitParameters(SplitCamera::Front, L"in", L"out"),
            L"-xerror -fflags +discardcorrupt -i \"in\" -y -map 0:0 -map 0:2 -vcodec copy -acodec copy \"out\"");
  EXPECT_EQ(SplitParameters(SplitCamera::Rear, L"in", L"out"),
            L"-xerror -fflags +discardcorrupt -i \"in\" -y -map 0:1 -map 0:2 -vcodec copy -acodec copy \"out\"");
  // A path holding a double quote would end the quoting early, so it is refused.
  EXPECT_FALSE(FitsParameterLine(L"/f/a\" -f null \"2.AVI"));
}

TEST(SplitJobTest, TheFirstCheckedRowCounts) {
  platform::test::WindowHarness harness;
  cardtest::OwnerWindow owner(LANG_ID_ENGLISH);
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 300), &owner, 1029));
  // Columns are made up to COL_FULLDATE, so every column index FirstCheckedRow may read exists.
  for (int c = 0; c <= COL_FULLDATE; ++c) list.InsertColumn(c, L"", LVCFMT_LEFT, 50);
  // An empty list has no checked row and gives -1.
  EXPECT_EQ(FirstCheckedRow(list), -1);
  for (int r = 0; r < 3; ++r) {
    list.InsertItem(r, L"name");
    // "0" in the check column marks a row as unchecked.
    list.SetItemText(r, COL_CHECK, L"0");
  }
  EXPECT_EQ(FirstCheckedRow(list), -1);
  list.SetItemText(2, COL_CHECK, L"1");
  list.SetItemText(1, COL_CHECK, L"1");
  // Rows 2 and 1 are both checked; the lower index, 1, is the answer, whatever order the marks
  // were set in.
  EXPECT_EQ(FirstCheckedRow(list), 1);
}

}  // namespace
