// The splitter with the distribution's converter, writing onto a file system that is full or
// read-only, mounted for the test (as root; skipped elsewhere).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/dialogs/SplitTestSupport.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/recording/PlayableAvi.h"

namespace {

using namespace splittest;
using testsupport::ScopedMount;

const char kName[] = "20240101_120000_NOR2.AVI";
const char kStem[] = "20240101_120000_NOR2";
const wchar_t kFrontFailed[] = L"Can't split the front video.";
const wchar_t kRearFailed[] = L"Can't split the rear video.";

constexpr unsigned long kPage = 4096;

class SplitDlgFullDiskTest : public SplitDlgTest {
protected:
  void SetUp() override {
    SplitDlgTest::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
    testrec::PlayableSpec spec;
    spec.seconds = 20;
    std::string made = testrec::CachedPlayableAvi(spec);
    ASSERT_FALSE(made.empty());
    std::filesystem::copy_file(made, card.File(kName));
    AddRow(kName, card.File(kName), true);
  }
  // Splits the checked recording's cameras into the documents folder; true once Complete.
  bool Split(std::initializer_list<int> boxes) {
    CSplitDlg dlg(list);
    Start(dlg, boxes);
    bool complete = PollUntil([&] { return dlg.m_nState == CSplitDlg::STATE_FINISHED; });
    Press(dlg, IDOK);
    return complete;
  }
  // Splits as the user would and waits for the dialog to stop running; the texts of the
  // message boxes by then, and whether the dialog said Complete.
  void SplitUntilStopped(std::initializer_list<int> boxes) {
    CSplitDlg dlg(list);
    dialogs.MessageBoxAnswer(IDOK);
    Start(dlg, boxes);
    ASSERT_TRUE(PollUntil([&] { return dlg.m_nState != CSplitDlg::STATE_RUNNING; }));
    complete = TextOf(dlg.GetDlgItem(IDOK)) == L"Complete";
    idle = dlg.m_nState == CSplitDlg::STATE_IDLE && dlg.GetDlgItem(IDOK)->IsWindowEnabled();
    Press(dlg, IDCANCEL);
  }
  void UseDocuments(const std::string& folder) { setenv("RODEMIR_DOCUMENTS", folder.c_str(), 1); }
  std::vector<std::string> Names(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string RodemirOf(const testsupport::TempDir& documents) const { return documents.File("RODEMIR"); }

  bool complete = false;
  bool idle = false;
};

// Room for all of the rear camera's pictures and sound but not for the index the converter
// writes last: it used to end with 0 then, the dialog said Complete and the earlier file
// was replaced by one cut short.
TEST_F(SplitDlgFullDiskTest, ARearSplitThatFillsTheDiskIsToldAndKeepsTheEarlierFile) {
  ASSERT_TRUE(Split({IDC_SPLIT_REAR}));
  std::string earlier = ReadAll(Output(kStem, "Rear"));
  ASSERT_GT(earlier.size(), 20 * kPage);

  testsupport::TempDir small;
  unsigned long pages = (earlier.size() + kPage - 1) / kPage + earlier.size() / kPage - 4;
  ScopedMount disk(ScopedMount::Kind::Tmpfs, small.path(), pages * kPage);
  ASSERT_TRUE(disk.mounted());
  std::filesystem::create_directory(RodemirOf(small));
  std::string kept = RodemirOf(small) + "/" + kStem + "_Rear.avi";
  std::filesystem::copy_file(Output(kStem, "Rear"), kept);
  UseDocuments(small.path());

  SplitUntilStopped({IDC_SPLIT_REAR});
  EXPECT_FALSE(complete);
  EXPECT_TRUE(idle);
  ASSERT_EQ(dialogs.messageBoxes().size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes()[0].text, kRearFailed);
  EXPECT_TRUE(ReadAll(kept) == earlier);
  EXPECT_EQ(Names(RodemirOf(small)), std::vector<std::string>{std::string(kStem) + "_Rear.avi"});
}

// Far too little room for either camera: both are told, neither leaves a file.
TEST_F(SplitDlgFullDiskTest, BothCamerasOntoANearlyFullDiskAreToldAndLeaveNothing) {
  testsupport::TempDir small;
  ScopedMount disk(ScopedMount::Kind::Tmpfs, small.path(), 200 * 1024);
  ASSERT_TRUE(disk.mounted());
  UseDocuments(small.path());
  SplitUntilStopped({IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
  EXPECT_FALSE(complete);
  ASSERT_EQ(dialogs.messageBoxes().size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes()[0].text, std::wstring(kFrontFailed) + L"\n" + kRearFailed);
  EXPECT_EQ(Names(RodemirOf(small)), std::vector<std::string>{});
}

// No file can be made in the output folder: told at once, no converter started.
TEST_F(SplitDlgFullDiskTest, AReadOnlyOutputFolderIsToldAndKeepsTheEarlierFiles) {
  ASSERT_TRUE(Split({IDC_SPLIT_FRONT, IDC_SPLIT_REAR}));
  std::string front = ReadAll(Output(kStem, "Front")), rear = ReadAll(Output(kStem, "Rear"));
  ScopedMount readOnly(ScopedMount::Kind::ReadOnlyBind, RodemirOf(documents));
  ASSERT_TRUE(readOnly.mounted());
  SplitUntilStopped({IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
  EXPECT_FALSE(complete);
  EXPECT_TRUE(idle);
  ASSERT_EQ(dialogs.messageBoxes().size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes()[0].text, std::wstring(kFrontFailed) + L"\n" + kRearFailed);
  EXPECT_TRUE(ReadAll(Output(kStem, "Front")) == front);
  EXPECT_TRUE(ReadAll(Output(kStem, "Rear")) == rear);
  EXPECT_EQ(Names(RodemirOf(documents)).size(), 2u);
}

}  // namespace
