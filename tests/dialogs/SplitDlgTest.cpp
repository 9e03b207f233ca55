/*
 * Tests the split dialog against a fake converter: a shell script installed as ffmpeg in a
 * temporary folder on the path. The script picks its camera by whether "0:1" is among its
 * arguments, records those arguments in $FAKE_LOG/<camera>.args, and writes to its last argument,
 * the part file, as the FAKE_FRONT or FAKE_REAR mode says. The fixture writes the script and a
 * source holding "recording". Each test adds list rows, sets modes, starts the dialog and polls
 * its state, handles, part files and output folder. Tests that expect a message box register the
 * answer before the box can appear.
 */
#include "dialogs/SplitDlg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/shell/Process.h"
#include "platform/win/ProgressCtrl.h"
#include "tests/dialogs/SplitTestSupport.h"

namespace {

using namespace splittest;

// The checked row's file name; its stem names the outputs, as in <stem>_Front.avi and
// <stem>_Rear.avi.
const char kName[] = "20240101_120000_NOR2.AVI";
const char kStem[] = "20240101_120000_NOR2";
// The dialog's failure lines; when both cameras fail they are joined by a newline into one box.
const wchar_t kFrontFailed[] = L"Can't split the front video.";
const wchar_t kRearFailed[] = L"Can't split the rear video.";

// What the fake converter writes: the smallest whole AVI file, its RIFF chunk all there.
const std::string kWhole("RIFF\x04\0\0\0AVI ", 12);

// A converter that writes its arguments into $FAKE_LOG/<camera>.args, then its output, and
// ends as FAKE_FRONT or FAKE_REAR says for its camera: "ok", "fail", "hang", "late" (fails
// once the file $FAKE_LOG/<camera>.go exists), or, ending with 0 all the same, "empty"
// (writes nothing) and "cut" (an AVI file shorter than its header says).
const char kFakeConverter[] = R"(#!/bin/sh
for last; do :; done
case " $* " in *" 0:1 "*) camera=rear mode="$FAKE_REAR" ;; *) camera=front mode="$FAKE_FRONT" ;; esac
printf '%s\n' "$@" > "$FAKE_LOG/$camera.args"
case "$mode" in
  empty) exit 0 ;;
  cut) printf 'RIFF\377\377\377\377AVI LIST' > "$last"; exit 0 ;;
esac
printf 'RIFF\004\000\000\000AVI ' > "$last"
case "$mode" in
  fail) exit 1 ;;
  hang) exec sleep 60 ;;
  late) while [ ! -e "$FAKE_LOG/$camera.go" ]; do sleep 0.05; done; exit 1 ;;
esac
exit 0
)";

class SplitDlgFakeTest : public SplitDlgTest {
protected:
  void SetUp() override {
    SplitDlgTest::SetUp();
    // Installed as ffmpeg in bin so the dialog finds this script as its converter.
    std::ofstream(bin.File("ffmpeg")) << kFakeConverter;
    // Mode 0755 makes the script executable, so it runs through its shebang line.
    chmod(bin.File("ffmpeg").c_str(), 0755);
    // FAKE_LOG tells the script where to write <camera>.args and where to look for <camera>.go.
    setenv("FAKE_LOG", bin.path().c_str(), 1);
    source = card.File(kName);
    // The source's content is checked after each split to show that the recording was only read.
    std::ofstream(source) << "recording";
  }
  void TearDown() override {
    // With a mode unset the script falls through both case statements, writes the whole file and
    // exits 0, so an unset mode acts as "ok"; clearing them keeps one test's modes out of the
    // next.
    unsetenv("FAKE_FRONT");
    unsetenv("FAKE_REAR");
    unsetenv("FAKE_LOG");
    SplitDlgTest::TearDown();
  }
  // Each converter reads its mode when it runs, so changing modes between two Starts changes only
  // the later run.
  void Behave(const char* front, const char* rear) {
    setenv("FAKE_FRONT", front, 1);
    setenv("FAKE_REAR", rear, 1);
  }
  // Idle checks every sign of a stopped dialog together: both handles cleared, Start enabled and
  // labelled "Start", and the progress bar hidden.
  bool Idle(CSplitDlg& dlg) const {
    return dlg.m_nState == CSplitDlg::STATE_IDLE && !dlg.m_hFront && !dlg.m_hRear &&
           dlg.GetDlgItem(IDOK)->IsWindowEnabled() && TextOf(dlg.GetDlgItem(IDOK)) == L"Start" &&
           !dlg.m_progress.IsWindowVisible();
  }
  // Answers the next message box, noting whether the dialog had stopped running by then.
  void ExpectBox(CSplitDlg& dlg) {
    // The callback runs while the box is showing, so idleUnderTheBox records whether the dialog
    // had already reset itself before telling the user.
    dialogs.MessageBoxAnswer(IDOK, [this, &dlg] { idleUnderTheBox = Idle(dlg); });
  }
  bool Told() const { return !dialogs.messageBoxes().empty(); }
  // The arguments the converter of that camera ("front", "rear") was given.
  std::vector<std::string> Args(const char* camera) const { return Lines(bin.File(std::string(camera) + ".args")); }
  // Earlier outputs of both cameras, each holding its camera's name.
  void WriteEarlierOutputs() {
    // Output paths lie in documents/RODEMIR, so the folder has to exist before earlier outputs can
    // be written there.
    mkdir(documents.File("RODEMIR").c_str(), 0755);
    std::ofstream(Output(kStem, "Front")) << "earlier Front";
    std::ofstream(Output(kStem, "Rear")) << "earlier Rear";
  }
  // The earlier outputs as they were, and nothing else in the output folder.
  bool OnlyEarlierOutputs() const {
    // The exact two-name match fails if a part was left behind or a new output appeared.
    return ReadAll(Output(kStem, "Front")) == "earlier Front" && ReadAll(Output(kStem, "Rear")) == "earlier Rear" &&
           OutputFolder() ==
               std::vector<std::string>{std::string(kStem) + "_Front.avi", std::string(kStem) + "_Rear.avi"};
  }
  // The converter has written the part whole.
  static bool Written(const CString& part) { return ReadAll(WideToFileSystem(part.str())) == kWhole; }
  // The names in the output folder, sorted; hidden ones too.
  std::vector<std::string> OutputFolder() const {
    std::vector<std::string> names;
    // With no RODEMIR folder the list is empty, so tests can check that a refused split made
    // nothing.
    if (!Exists(documents.File("RODEMIR"))) return names;
    for (const auto& entry : std::filesystem::directory_iterator(documents.File("RODEMIR")))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The part is a hidden file beside the output, with its name and extension.
  static bool PartOf(const std::string& part, const std::string& output) {
    // Example: for output X_Rear.avi, a part named .X_Rear.abc123.avi passes. Its name begins
    // ".X_Rear.", ends in ".avi", and is 12 characters longer than the stem: 2 dots, 4 for the
    // extension, and 6 between.
    std::filesystem::path p(part), o(output);
    std::string name = p.filename().string(), stem = o.stem().string();
    return p.parent_path() == o.parent_path() && name.rfind("." + stem + ".", 0) == 0 &&
           p.extension() == o.extension() && name.size() == stem.size() + 12;
  }

  // Holds the script and the files it logs; the path member is built from it.
  testsupport::TempDir bin;
  PathFirst path{bin.path()};
  std::string source;
  bool idleUnderTheBox = false;
};

TEST_F(SplitDlgFakeTest, OneCameraRunsWithTheMarqueeThenCompletesAndClosesWithOk) {
  // An unchecked row ahead of the checked one shows that the dialog takes the checked row.
  AddRow("20240101_110000_NOR1.AVI", card.File("other.AVI"), false);
  AddRow(kName, source, true);
  // The front would hang, so reaching FINISHED also shows that an unchecked camera never starts.
  Behave("hang", "ok");
  CSplitDlg dlg(list);
  Open(dlg);
  EXPECT_EQ(TextOf(&dlg), L"Split");
  EXPECT_EQ(TextOf(dlg.GetDlgItem(IDC_SPLIT_FILENAME)), CString(kName));
  EXPECT_EQ(TextOf(dlg.GetDlgItem(IDOK)), L"Start");
  EXPECT_EQ(TextOf(dlg.GetDlgItem(IDC_SPLIT_REAR)), L"Rear");
  EXPECT_FALSE(dlg.m_progress.IsWindowVisible());

  dlg.CheckDlgButton(IDC_SPLIT_REAR, BST_CHECKED);
  Press(dlg, IDOK);
  ASSERT_NE(dlg.m_hRear, nullptr);
  EXPECT_EQ(dlg.m_hFront, nullptr);
  HANDLE rear = dlg.m_hRear;
  std::string part = WideToFileSystem(dlg.m_strPartRear.str());
  EXPECT_TRUE(PartOf(part, Output(kStem, "Rear"))) << part;
  EXPECT_EQ(dlg.m_nState, CSplitDlg::STATE_RUNNING);
  EXPECT_EQ(TextOf(dlg.GetDlgItem(IDOK)), L"splitting");
  EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
  EXPECT_TRUE(dlg.m_progress.IsWindowVisible());
  EXPECT_EQ(dlg.m_strOutRear, Wide(Output(kStem, "Rear")));
  EXPECT_EQ(dlg.m_strOutFront, L"");

  ASSERT_TRUE(PollUntil([&] { return dlg.m_nState == CSplitDlg::STATE_FINISHED; }));
  // The rear maps input streams 0:1 and 0:2, its video and the sound, and writes the part rather
  // than the output, which the script reaches as its last argument.
  EXPECT_EQ(Args("rear"), (std::vector<std::string>{"-xerror", "-fflags", "+discardcorrupt", "-i", source, "-y", "-map",
                                                    "0:1", "-map", "0:2", "-vcodec", "copy", "-acodec", "copy", part}));
  // On finishing, the dialog closes the process handle and clears it.
  EXPECT_EQ(dlg.m_hRear, nullptr);
  EXPECT_TRUE(HandleClosed(rear));
  EXPECT_EQ(TextOf(dlg.GetDlgItem(IDOK)), L"Complete");
  EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsWindowEnabled());
  EXPECT_FALSE(dlg.GetDlgItem(IDCANCEL)->IsWindowEnabled());
  EXPECT_EQ(dlg.m_progress.SendMessage(PBM_GETPOS), 100);
  EXPECT_EQ(dlg.m_progress.GetStyle() & PBS_MARQUEE, 0u);
  EXPECT_EQ(ReadAll(source), "recording");
  EXPECT_FALSE(Told());

  Press(dlg, IDOK);
  EXPECT_FALSE(dlg.IsWindowVisible());
  // OK gives the part the output's name; the folder then holds only the output and no part.
  EXPECT_EQ(ReadAll(Output(kStem, "Rear")), kWhole);
  EXPECT_EQ(OutputFolder(), (std::vector<std::string>{std::string(kStem) + "_Rear.avi"}));
}

TEST_F(SplitDlgFakeTest, CancelStopsWhatRunsLeavesEarlierOutputsAndAllowsAFreshStart) {
  AddRow(kName, source, true);
  WriteEarlierOutputs();
  // The front finishes, the rear writes a whole file and then hangs, so Cancel comes with one
  // camera done and one still running.
  Behave("ok", "hang");
  CSplitDlg dlg(list);
  Start(dlg, {IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
  HANDLE front = dlg.m_hFront, rear = dlg.m_hRear;
  DWORD rearPid = GetProcessId(rear);
  ASSERT_TRUE(front && rearPid);
  // Waiting for the rear's whole file shows that its script has passed the write and is asleep.
  ASSERT_TRUE(PollUntil([&] { return !dlg.m_hFront && Written(dlg.m_strPartRear); }));
  EXPECT_TRUE(HandleClosed(front));
  EXPECT_FALSE(Ended(rearPid));
  EXPECT_EQ(dlg.m_nState, CSplitDlg::STATE_RUNNING);
  // The front is done, but takes its name only with the rear.
  EXPECT_EQ(ReadAll(Output(kStem, "Front")), "earlier Front");
  EXPECT_EQ(ReadAll(Output(kStem, "Rear")), "earlier Rear");
  EXPECT_EQ(OutputFolder().size(), 4u);  // two earlier outputs, two parts

  // Cancel ends the hanging rear and removes both parts, the finished front's included, so the
  // earlier outputs stay untouched.
  Press(dlg, IDCANCEL);
  EXPECT_TRUE(Ended(rearPid));
  EXPECT_TRUE(HandleClosed(rear));
  EXPECT_TRUE(OnlyEarlierOutputs());
  EXPECT_TRUE(Idle(dlg));
  EXPECT_TRUE(dlg.IsWindowVisible());  // Cancel while running keeps the dialog
  EXPECT_FALSE(Told());

  // A fresh Start after Cancel replaces both earlier outputs.
  Behave("ok", "ok");
  Press(dlg, IDOK);
  ASSERT_TRUE(PollUntil([&] { return dlg.m_nState == CSplitDlg::STATE_FINISHED; }));
  EXPECT_EQ(ReadAll(Output(kStem, "Front")), kWhole);
  EXPECT_EQ(ReadAll(Output(kStem, "Rear")), kWhole);
}

// A recording gone from the card, or a one-camera recording named as a two-camera one: both
// conversions fail at once, and the outputs of an earlier split stay as they were.
TEST_F(SplitDlgFakeTest, BothFailingAtOnceStopTheMarqueeNameBothCamerasAndLeaveEarlierOutputs) {
  AddRow(kName, source, true);
  WriteEarlierOutputs();
  Behave("fail", "fail");
  CSplitDlg dlg(list);
  Start(dlg, {IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
  HANDLE front = dlg.m_hFront, rear = dlg.m_hRear;
  ASSERT_TRUE(front && rear);
  ExpectBox(dlg);
  ASSERT_TRUE(PollUntil([&] { return Told(); }));
  EXPECT_EQ(OnlyMessage(), std::wstring(kFrontFailed) + L"\n" + kRearFailed);
  // The box belongs to the dialog's window.
  EXPECT_EQ(dialogs.messageBoxes()[0].owner, dlg.m_hWnd);
  EXPECT_TRUE(idleUnderTheBox);
  EXPECT_TRUE(HandleClosed(front) && HandleClosed(rear));
  EXPECT_TRUE(OnlyEarlierOutputs());
  EXPECT_EQ(ReadAll(source), "recording");

  PollUntil([] { return false; }, 1);  // the poll has stopped: no second box
  EXPECT_TRUE(Idle(dlg));
  EXPECT_EQ(dialogs.messageBoxes().size(), 1u);
  Press(dlg, IDCANCEL);
  EXPECT_FALSE(dlg.IsWindowVisible());
}

// The converter ends with 0 but its file is empty, or shorter than its header says (the
// disk filled up as the index was written): not a split, whatever the code says.
TEST_F(SplitDlgFakeTest, AConverterEndingWellWithoutAWholeFileHasFailed) {
  AddRow(kName, source, true);
  WriteEarlierOutputs();
  // "empty" exits 0 without creating the part; "cut" exits 0 after writing an AVI shorter than its
  // header says.
  Behave("empty", "cut");
  CSplitDlg dlg(list);
  Start(dlg, {IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
  ExpectBox(dlg);
  ASSERT_TRUE(PollUntil([&] { return Told(); }));
  EXPECT_EQ(OnlyMessage(), std::wstring(kFrontFailed) + L"\n" + kRearFailed);
  EXPECT_TRUE(idleUnderTheBox);
  EXPECT_NE(TextOf(dlg.GetDlgItem(IDOK)), L"Complete");
  EXPECT_TRUE(OnlyEarlierOutputs());
}

TEST_F(SplitDlgFakeTest, ARearFailingAfterTheFrontSucceededKeepsTheFrontAndNamesTheRear) {
  AddRow(kName, source, true);
  // "late" writes the rear's whole part, then waits for rear.go before exiting 1.
  Behave("ok", "late");
  CSplitDlg dlg(list);
  Start(dlg, {IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
  ASSERT_TRUE(PollUntil([&] { return !dlg.m_hFront && Written(dlg.m_strPartRear); }));
  EXPECT_EQ(dlg.m_nState, CSplitDlg::STATE_RUNNING);
  EXPECT_TRUE(dlg.m_progress.IsWindowVisible());
  // The front finished, but its output appears only once the rear has ended.
  EXPECT_FALSE(Exists(Output(kStem, "Front")));
  EXPECT_FALSE(Told());

  ExpectBox(dlg);
  // Creating rear.go lets the waiting rear converter exit with its failure.
  std::ofstream(bin.File("rear.go")) << "";
  ASSERT_TRUE(PollUntil([&] { return Told(); }));
  EXPECT_EQ(OnlyMessage(), kRearFailed);
  EXPECT_TRUE(idleUnderTheBox);
  // The front keeps its output, and the failed rear's part is removed.
  EXPECT_EQ(ReadAll(Output(kStem, "Front")), kWhole);
  EXPECT_EQ(OutputFolder(), (std::vector<std::string>{std::string(kStem) + "_Front.avi"}));

  // Cancel from there closes the dialog and keeps what was split.
  Press(dlg, IDCANCEL);
  EXPECT_FALSE(dlg.IsWindowVisible());
  EXPECT_TRUE(Exists(Output(kStem, "Front")));
}

TEST_F(SplitDlgFakeTest, AFailedSplitCanBeStartedAgain) {
  AddRow(kName, source, true);
  Behave("fail", "ok");
  CSplitDlg dlg(list);
  // Only the front is checked, so the single box names only the front.
  Start(dlg, {IDC_SPLIT_FRONT});
  ExpectBox(dlg);
  ASSERT_TRUE(PollUntil([&] { return Told(); }));
  EXPECT_EQ(OnlyMessage(), kFrontFailed);
  Behave("ok", "ok");
  Press(dlg, IDOK);
  ASSERT_TRUE(PollUntil([&] { return dlg.m_nState == CSplitDlg::STATE_FINISHED; }));
  EXPECT_EQ(ReadAll(Output(kStem, "Front")), kWhole);
  // Still one box: the successful second run added none.
  EXPECT_EQ(dialogs.messageBoxes().size(), 1u);
}

TEST_F(SplitDlgFakeTest, StartWithoutARowOrABoxDoesNothing) {
  Behave("ok", "ok");
  AddRow(kName, source, false);
  CSplitDlg dlg(list);
  // The only row is unchecked, so Start must stay idle.
  Start(dlg, {IDC_SPLIT_FRONT});  // no checked row
  EXPECT_TRUE(Idle(dlg));
  // Setting COL_CHECK to "1" checks the row, leaving the camera box as the only thing missing.
  list.SetItemText(0, COL_CHECK, L"1");
  dlg.CheckDlgButton(IDC_SPLIT_FRONT, BST_UNCHECKED);
  Press(dlg, IDOK);  // no box
  EXPECT_TRUE(Idle(dlg));
  EXPECT_FALSE(Told());
  EXPECT_FALSE(Exists(documents.File("RODEMIR")));
}

TEST_F(SplitDlgFakeTest, StartThatCanDoNothingSaysWhy) {
  Behave("ok", "ok");
  {
    // A name with quotation marks in it is refused at Start, before the folder is made or a
    // converter is started.
    std::string quoted = card.File("a\" -f null \"2.AVI");
    std::ofstream(quoted) << "recording";
    AddRow("a\" -f null \"2.AVI", quoted, true);
    CSplitDlg dlg(list);
    ExpectBox(dlg);
    Start(dlg, {IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
    EXPECT_EQ(OnlyMessage(), L"Can't split a file whose name or folder has a quotation mark (\").");
    EXPECT_TRUE(Idle(dlg));
    EXPECT_FALSE(Exists(documents.File("RODEMIR")));  // nothing made for a split that cannot run
  }
  {
    list.DeleteAllItems();
    AddRow(kName, source, true);
    // The documents folder sits inside a folder that does not exist, so RODEMIR cannot be created
    // there.
    std::string missing = documents.File("missing/deeper");
    setenv("RODEMIR_DOCUMENTS", missing.c_str(), 1);
    CSplitDlg dlg(list);
    ExpectBox(dlg);
    Start(dlg, {IDC_SPLIT_FRONT});  // RODEMIR cannot be made
    EXPECT_EQ(dialogs.messageBoxes().back().text,
              L"Can't create the folder for split files.\n" + Wide(missing + "/RODEMIR"));
    EXPECT_EQ(dialogs.messageBoxes().back().owner, dlg.m_hWnd);
    EXPECT_TRUE(Idle(dlg));
  }
  // One box for each of the two refused Starts.
  EXPECT_EQ(dialogs.messageBoxes().size(), 2u);
}

TEST_F(SplitDlgFakeTest, PathsReachTheConverterWordForWordWithoutAShell) {
  // A folder name full of shell syntax; if a shell read these words, touch would make a file named
  // pwned.
  std::string odd = card.File("my card $(touch pwned); 'x' `touch pwned` \\ -y");
  mkdir(odd.c_str(), 0755);
  std::string name = "20240101_120000_NOR2 $HOME.AVI";
  std::ofstream(odd + "/" + name) << "recording";
  AddRow(name, odd + "/" + name, true);
  Behave("ok", "ok");
  CSplitDlg dlg(list);
  Start(dlg, {IDC_SPLIT_FRONT});
  std::string part = WideToFileSystem(dlg.m_strPartFront.str());
  ASSERT_TRUE(PollUntil([&] { return dlg.m_nState == CSplitDlg::STATE_FINISHED; }));
  std::string output = Output("20240101_120000_NOR2 $HOME", "Front");
  std::vector<std::string> args = Args("front");
  // Fifteen arguments, as in the rear test, show that the path stayed one word; index 4 follows
  // "-i" and index 14 is the part.
  ASSERT_EQ(args.size(), 15u);
  EXPECT_EQ(args[4], odd + "/" + name);
  EXPECT_EQ(args[14], part);
  EXPECT_TRUE(PartOf(part, output)) << part;
  EXPECT_EQ(ReadAll(output), kWhole);
  EXPECT_FALSE(Exists("pwned"));
  EXPECT_FALSE(Exists(card.File("pwned")));
}

TEST_F(SplitDlgFakeTest, ANameThatIsNotUtf8ReachesTheConverterAsItsOwnBytes) {
  // A lone \xE9 byte is not valid UTF-8, so the path must survive the dialog's wide-string
  // handling as its own bytes.
  std::string folder = card.File("caf\xE9");
  mkdir(folder.c_str(), 0755);
  // The literal is split because "\xE90" would be read as one hex escape taking in the digit 0.
  std::string name = "20240101_1200\xE9"
                     "0_NOR2.AVI";
  std::ofstream(folder + "/" + name) << "recording";
  AddRow(name, folder + "/" + name, true);
  Behave("ok", "ok");
  CSplitDlg dlg(list);
  Start(dlg, {IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
  std::string parts[] = {WideToFileSystem(dlg.m_strPartFront.str()), WideToFileSystem(dlg.m_strPartRear.str())};
  ASSERT_TRUE(PollUntil([&] { return dlg.m_nState == CSplitDlg::STATE_FINISHED; }));
  const char* cameras[] = {"Front", "Rear"};
  for (int c = 0; c < 2; ++c) {
    // Split like the file name, for the same hex escape reason.
    std::string output = Output("20240101_1200\xE9"
                                "0_NOR2",
                                cameras[c]);
    std::vector<std::string> args = Args(c == 0 ? "front" : "rear");
    ASSERT_EQ(args.size(), 15u) << cameras[c];
    EXPECT_EQ(args[4], folder + "/" + name);
    EXPECT_EQ(args[14], parts[c]);
    EXPECT_TRUE(PartOf(parts[c], output)) << parts[c];
    EXPECT_EQ(ReadAll(output), kWhole);
  }
}

// Both modes hang, so the first converter is still running when the second Start arrives.
TEST_F(SplitDlgFakeTest, StartWhileRunningKeepsTrackOfTheRunningConverters) {
  AddRow(kName, source, true);
  Behave("hang", "hang");
  CSplitDlg dlg(list);
  Start(dlg, {IDC_SPLIT_FRONT});
  HANDLE first = dlg.m_hFront;
  CString part = dlg.m_strPartFront;
  DWORD pid = GetProcessId(first);
  ASSERT_TRUE(PollUntil([&] { return Written(part); }));
  // The handle, output and part stay the same afterwards, and the running converter keeps going.
  dlg.SendMessage(WM_COMMAND, IDOK, 0);  // as code would, past the disabled button
  EXPECT_EQ(dlg.m_hFront, first);
  EXPECT_EQ(dlg.m_strOutFront, Wide(Output(kStem, "Front")));
  EXPECT_EQ(dlg.m_strPartFront, part);
  EXPECT_FALSE(Ended(pid));
  Press(dlg, IDCANCEL);
  EXPECT_TRUE(Ended(pid));
  // Cancel ends it and removes its part, leaving the folder empty.
  EXPECT_EQ(OutputFolder(), std::vector<std::string>{});
}

TEST_F(SplitDlgFakeTest, AMissingConverterIsReportedOnceAndEarlierOutputsStay) {
  PathFirst nothing("/nonexistent");
  // With no converter anywhere on the path, Start fails for both cameras and one box tells the
  // user.
  setenv("PATH", "/nonexistent", 1);
  AddRow(kName, source, true);
  WriteEarlierOutputs();
  dialogs.MessageBoxAnswer(IDOK);
  {
    CSplitDlg dlg(list);
    Start(dlg, {IDC_SPLIT_FRONT, IDC_SPLIT_REAR});
    ASSERT_EQ(dialogs.messageBoxes().size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes()[0].owner, dlg.m_hWnd);
    EXPECT_TRUE(Idle(dlg));
    // No output path is kept when no converter could start.
    EXPECT_EQ(dlg.m_strOutFront, L"");
    Press(dlg, IDCANCEL);
  }
  EXPECT_TRUE(OnlyEarlierOutputs());
}

// The dialog here is destroyed with its rear converter still hanging.
TEST_F(SplitDlgFakeTest, ADialogEndingWithAConverterRunningStopsItAndRemovesItsPart) {
  AddRow(kName, source, true);
  WriteEarlierOutputs();
  Behave("hang", "hang");
  DWORD pid = 0;
  {
    CSplitDlg dlg(list);
    Start(dlg, {IDC_SPLIT_REAR});
    pid = GetProcessId(dlg.m_hRear);
    CString part = dlg.m_strPartRear;
    ASSERT_TRUE(PollUntil([&] { return Written(part); }));
    EXPECT_FALSE(Ended(pid));
  }
  // Ending the dialog ended the converter and removed its part, so only the earlier outputs
  // remain.
  EXPECT_TRUE(Ended(pid));
  EXPECT_TRUE(OnlyEarlierOutputs());
}

}  // namespace
