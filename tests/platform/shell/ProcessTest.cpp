/*
 * Tests the layer's process start (ShellExecuteExW and ShellExecuteW), process handles, program
 * lookup and command-line splitting against real child processes and shell scripts in temporary
 * folders. Each test starts a program through `Info`, then waits on or ends the handle and checks
 * exit codes, whether the child was reaped, and what the child saw as its arguments, signals,
 * session and open files. Error cases are checked both as return codes and as message boxes caught
 * by `ScriptedDialogs`. The lifetime tests go through the built child starter, which writes its
 * own child's pid to a file that `StartStarter` polls for.
 */
#include "platform/shell/Process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/detail/ModuleFile.h"
#include "platform/win/MessageBox.h"
#include "platform/win/WinApp.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedUiLanguage.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowHarness.h"

namespace {

// Builds a request with SEE_MASK_NOCLOSEPROCESS so every successful start hands back a process
// handle that the test must close; no UI flag is set, so failures show a message box unless a test
// adds SEE_MASK_FLAG_NO_UI.
SHELLEXECUTEINFOW Info(const wchar_t* file, const wchar_t* params) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = 60;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpVerb = L"open";
  info.lpFile = file;
  info.lpParameters = params;
  info.nShow = 0;
  return info;
}

DWORD ExitCode(HANDLE h) {
  DWORD code = 0;
  // A failed query is reported as a test failure, and the returned code then stays 0.
  EXPECT_TRUE(GetExitCodeProcess(h, &code));
  return code;
}

// True when the pid is no longer our child: reaped, no zombie left.
bool Reaped(DWORD pid) {
  int status = 0;
  // While the pid is still our child, waitpid with WNOHANG returns 0 (running) or the pid (a
  // zombie it has just collected here); only -1 with ECHILD shows that the layer had already
  // collected it.
  return waitpid(static_cast<pid_t>(pid), &status, WNOHANG) == -1 && errno == ECHILD;
}

// The caption a box gets without one of its own.
std::wstring AppTitleOr(const wchar_t* fallback) {
  LPCTSTR title = AfxGetAppName();
  // An absent or empty application name falls back to the given caption.
  return title && *title ? title : fallback;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  // The script must be executable, or the layer refuses it as access denied.
  chmod(path.c_str(), 0755);
}

}  // namespace

TEST(ProcessTest, RunningThenEndedWithItsCodeAndReaped) {
  SHELLEXECUTEINFOW info = Info(L"sleep", L"0.3");
  ASSERT_TRUE(ShellExecuteExW(&info));
  ASSERT_NE(info.hProcess, nullptr);
  // By the shell convention, an hInstApp above 32 means success and 32 or less is an error code.
  EXPECT_GT(reinterpret_cast<UINT_PTR>(info.hInstApp), 32u);
  // The child sleeps for 0.3 s, so right after the start it still reports STILL_ACTIVE.
  EXPECT_EQ(ExitCode(info.hProcess), STILL_ACTIVE);
  DWORD pid = GetProcessId(info.hProcess);
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCode(info.hProcess), 0u);
  EXPECT_TRUE(Reaped(pid));
  EXPECT_TRUE(CloseHandle(info.hProcess));
  // Preset to a non-zero value, so a call that failed yet wrote 0 would still be caught by the
  // earlier checks rather than pass unnoticed.
  DWORD code = 7;
  // After CloseHandle the handle is no longer valid, so the query must fail.
  EXPECT_FALSE(GetExitCodeProcess(info.hProcess, &code));
}

TEST(ProcessTest, FailingProgramReportsItsExitCode) {
  SHELLEXECUTEINFOW info = Info(L"false", nullptr);
  ASSERT_TRUE(ShellExecuteExW(&info));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCode(info.hProcess), 1u);
  CloseHandle(info.hProcess);
}

TEST(ProcessTest, MissingProgramIsAnErrorWithoutAHandle) {
  SHELLEXECUTEINFOW info = Info(L"/nonexistent/converter.exe", L"-i x");
  EXPECT_FALSE(ShellExecuteExW(&info));
  EXPECT_EQ(info.hProcess, nullptr);
  EXPECT_LE(reinterpret_cast<UINT_PTR>(info.hInstApp), 32u);
  // The plain ShellExecuteW reports a missing file through its return value, SE_ERR_FNF, since it
  // has no structure to fill.
  EXPECT_EQ(
      reinterpret_cast<UINT_PTR>(ShellExecuteW(nullptr, L"open", L"/nonexistent/NIMBFilter.exe", nullptr, nullptr, 0)),
      static_cast<UINT_PTR>(SE_ERR_FNF));
}

TEST(ProcessTest, AFailedStartIsReportedUnlessTheCallerAsksForNoUi) {
  platform::test::WindowHarness harness;
  platform::test::ScriptedDialogs dialogs;
  // LANGID 1033 fixes the box text to English whatever the machine's language.
  platform::test::ScopedUiLanguage english(1033);
  dialogs.MessageBoxAnswer(IDOK);
  SHELLEXECUTEINFOW info = Info(L"/nonexistent/converter.exe", L"-i x");
  EXPECT_FALSE(ShellExecuteExW(&info));
  // Exactly one box: the failure is reported once, and the scripted IDOK closes it.
  ASSERT_EQ(dialogs.messageBoxes().size(), 1u);
  // Named as it was looked for; no package is known for it.
  EXPECT_EQ(dialogs.messageBoxes()[0].text, L"\"converter\" cannot be found.");
  EXPECT_EQ(dialogs.messageBoxes()[0].caption, AppTitleOr(L"Error"));
  EXPECT_EQ(dialogs.messageBoxes()[0].type & MB_TYPEMASK, MB_OK);

  // With SEE_MASK_FLAG_NO_UI the second failure adds no box; the count only reaches 2 once
  // `refused`, whose mask lacks the flag, fails.
  info.fMask |= SEE_MASK_FLAG_NO_UI;
  EXPECT_FALSE(ShellExecuteExW(&info));
  testsupport::TempDir dir;
  std::ofstream(dir.File("data.exe")) << "not a program";
  CString data = CString::FromUtf8(dir.File("data.exe"));
  SHELLEXECUTEINFOW refused = Info(data, nullptr);
  dialogs.MessageBoxAnswer(IDOK);
  EXPECT_FALSE(ShellExecuteExW(&refused));
  ASSERT_EQ(dialogs.messageBoxes().size(), 2u);
  // A file that exists but cannot run gets "cannot be started" rather than "cannot be found".
  EXPECT_EQ(dialogs.messageBoxes()[1].text, L"\"data.exe\" cannot be started.");
}

TEST(ProcessTest, AMissingConverterNamesWhatToInstallInTheUsersLanguage) {
  platform::test::WindowHarness harness;
  platform::test::ScriptedDialogs dialogs;
  testsupport::TempDir empty;
  // With PATH pointing at an empty folder the name cannot be found, so each language must produce
  // its not-found text with an install hint.
  testsupport::ScopedEnv path("PATH", empty.path().c_str());
  const std::pair<LANGID, std::wstring> expected[] = {
      {1042, L"\"ffmpeg\" 프로그램을 찾을 수 없습니다.\n\"ffmpeg\" 패키지를 설치한 뒤 다시 시도하세요."},
      {1049, L"Не удаётся найти «ffmpeg».\nУстановите пакет «ffmpeg» и повторите попытку."},
      {1033, L"\"ffmpeg\" cannot be found.\nInstall the package \"ffmpeg\" and try again."},
  };
  for (const auto& [language, text] : expected) {
    platform::test::ScopedUiLanguage ui(language);
    dialogs.MessageBoxAnswer(IDOK);
    SHELLEXECUTEINFOW info = Info(L"ffmpeg", L"-i x");
    EXPECT_FALSE(ShellExecuteExW(&info));
    ASSERT_FALSE(dialogs.messageBoxes().empty());
    EXPECT_EQ(dialogs.messageBoxes().back().text, text);
    EXPECT_FALSE(dialogs.messageBoxes().back().caption.empty());
  }
}

TEST(ProcessTest, FilesThatCannotRunAreRefusedWithTheirReason) {
  testsupport::TempDir dir;
  std::ofstream(dir.File("data.exe")) << "not a program";
  CString data = CString::FromUtf8(dir.File("data.exe"));
  // Without execute permission the start is refused as access denied.
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(ShellExecuteW(nullptr, L"open", data, nullptr, nullptr, 0)),
            static_cast<UINT_PTR>(SE_ERR_ACCESSDENIED));
  chmod(dir.File("data.exe").c_str(), 0755);
  // Once it is executable, content that is no program gives SE_ERR_BAD_FORMAT.
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(ShellExecuteW(nullptr, L"open", data, nullptr, nullptr, 0)),
            static_cast<UINT_PTR>(SE_ERR_BAD_FORMAT));
  // Only the "open" verb is supported here, so "print" has no association even for a runnable
  // program.
  EXPECT_EQ(reinterpret_cast<UINT_PTR>(ShellExecuteW(nullptr, L"print", L"sleep", L"0", nullptr, 0)),
            static_cast<UINT_PTR>(SE_ERR_NOASSOC));
}

TEST(ProcessTest, TerminateKillsReapsAndSetsTheCode) {
  SHELLEXECUTEINFOW info = Info(L"sleep", L"30");
  ASSERT_TRUE(ShellExecuteExW(&info));
  DWORD pid = GetProcessId(info.hProcess);
  EXPECT_TRUE(TerminateProcess(info.hProcess, 0));
  // TerminateProcess sets the exit code it is given, here 0, and the process has already been
  // reaped by the time it returns.
  EXPECT_EQ(ExitCode(info.hProcess), 0u);
  EXPECT_TRUE(Reaped(pid));
  // A second terminate fails because the process has already ended.
  EXPECT_FALSE(TerminateProcess(info.hProcess, 0));
  CloseHandle(info.hProcess);
}

TEST(ProcessTest, ExeNameFallsBackToTheNameWithoutExtension) {
  testsupport::TempDir dir;
  // The script is named without ".exe" while the request names "conv.exe"; exit 3 checks that the
  // script's own code comes back. Each argument is written followed by '|' so that boundaries
  // between arguments show.
  WriteScript(dir.File("conv"), "printf '%s|' \"$@\" > \"$(dirname \"$0\")/args\"; exit 3");
  CString program = CString::FromUtf8(dir.File("conv.exe"));
  SHELLEXECUTEINFOW info = Info(program, L"-i \"C:\\a b\\x.avi\" -map 0:0 \"out \\\"q\\\".avi\" -y");
  ASSERT_TRUE(ShellExecuteExW(&info));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCode(info.hProcess), 3u);
  CloseHandle(info.hProcess);
  std::string args;
  std::getline(std::ifstream(dir.File("args")), args);
  // The quoted path keeps its space and backslashes as one argument, and \" inside quotes becomes
  // a literal quote, following the rules tested in CommandLineTest.
  EXPECT_EQ(args, "-i|C:\\a b\\x.avi|-map|0:0|out \"q\".avi|-y|");
}

TEST(ProcessTest, ProgramAndArgumentsGoAsTheFileSystemsBytes) {
  testsupport::TempDir dir;
  // The folder name has a byte that is not valid UTF-8 on its own, so the name only survives if
  // the layer passes the file system's bytes unchanged.
  mkdir(dir.File("bin\xE9").c_str(), 0755);
  WriteScript(dir.File("bin\xE9/conv"), "printf '%s|' \"$@\" > \"$(dirname \"$0\")/args\"");
  const std::wstring program = FileSystemToWide(dir.File("bin\xE9/conv.exe"));
  const std::wstring input = FileSystemToWide("/card/Event/20240131_1015\xE9"
                                              "0_EVT_C2.AVI");
  // `input` goes through FileSystemToWide and reaches the script as its original byte; the wide
  // character written directly into the last argument reaches it as UTF-8 bytes.
  const std::wstring params = L"-i \"" + input + L"\" -y \"caf\x00E9.avi\"";
  SHELLEXECUTEINFOW info = Info(program.c_str(), params.c_str());
  ASSERT_TRUE(ShellExecuteExW(&info));
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCode(info.hProcess), 0u);
  CloseHandle(info.hProcess);
  std::string args;
  std::getline(std::ifstream(dir.File("bin\xE9/args")), args);
  EXPECT_EQ(args, "-i|/card/Event/20240131_1015\xE9"
                  "0_EVT_C2.AVI|-y|caf\xC3\xA9.avi|");
}

TEST(ProcessTest, ProgramAtPathLooksNowhereButThePathsFolder) {
  testsupport::TempDir dir, beside;
  // A runnable "inst" is placed beside the module file and on PATH, and the check is that neither
  // is searched for a full path.
  platform::detail::SetModuleFile(beside.File("program"));
  WriteScript(beside.File("inst"), "exit 0");
  std::string oldPath = std::getenv("PATH");
  setenv("PATH", (beside.path() + ":" + oldPath).c_str(), 1);
  CString exe = CString::FromUtf8(dir.File("inst.exe"));
  // A full path resolves only inside its own folder, and that folder does not hold "inst" yet.
  EXPECT_EQ(platform::ProgramAtPath(exe), L"") << "beside the program and on PATH only";
  // A name without a folder is not looked up at all, nor is a null pointer.
  EXPECT_EQ(platform::ProgramAtPath(L"inst.exe"), L"");
  EXPECT_EQ(platform::ProgramAtPath(L"sleep"), L"");
  EXPECT_EQ(platform::ProgramAtPath(nullptr), L"");

  std::ofstream(dir.File("inst")) << "not runnable";
  // A file without execute permission is not accepted as the program.
  EXPECT_EQ(platform::ProgramAtPath(exe), L"");
  WriteScript(dir.File("inst"), "exit 0");
  // An executable without the extension stands in when "inst.exe" itself is missing.
  EXPECT_EQ(platform::ProgramAtPath(exe), CString::FromUtf8(dir.File("inst")));
  WriteScript(dir.File("inst.exe"), "exit 0");
  // Once "inst.exe" exists, it is preferred over the bare name.
  EXPECT_EQ(platform::ProgramAtPath(exe), exe);
  // Restores PATH and the module file, because both are process-wide and would leak into later
  // tests.
  setenv("PATH", oldPath.c_str(), 1);
  platform::detail::SetModuleFile("");
}

TEST(ProcessTest, ClosedHandleStillGetsItsChildReaped) {
  SHELLEXECUTEINFOW info = Info(L"sleep", L"0.1");
  ASSERT_TRUE(ShellExecuteExW(&info));
  DWORD pid = GetProcessId(info.hProcess);
  CloseHandle(info.hProcess);
  bool reaped = false;
  // Polls for up to 500 × 10 ms = 5 s: with its handle closed, the child still has to be collected
  // by the layer once it exits.
  for (int i = 0; i < 500 && !reaped; ++i) {
    usleep(10000);
    reaped = Reaped(pid);
  }
  EXPECT_TRUE(reaped);
}

// A program that the layer started as it starts the converter, with the given lifetime; it
// has started `sleep 60` itself and written that child's pid. The starter's handle is
// returned, the child's pid is put in *child.
HANDLE StartStarter(const testsupport::TempDir& dir, const char* lifetime, pid_t* child) {
  std::wstring parameters = FileSystemToWide("\"" + dir.File("pid") + "\" " + lifetime + " sleep 60");
  // Joins an empty wide literal with the CHILD_STARTER macro, which makes the macro's path a wide
  // string.
  SHELLEXECUTEINFOW info = Info(L"" CHILD_STARTER, parameters.c_str());
  if (!ShellExecuteExW(&info)) return nullptr;
  for (int i = 0; i < 1000 && !std::ifstream(dir.File("pid")).good(); ++i) usleep(10000);
  long pid = 0;
  // The starter renames a complete file into place, so once the name exists the number in it is
  // whole.
  std::ifstream(dir.File("pid")) >> pid;
  *child = static_cast<pid_t>(pid);
  return info.hProcess;
}

// No process has the pid, or only a zombie of it waits for whoever inherited it.
bool Dead(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The state is the field after the last ')', since the command name in parentheses may itself
  // hold spaces or ')'; for "1234 (sleep) Z …" the character two past ')' is 'Z'.
  return line.substr(line.rfind(')') + 2, 1) == "Z";
}

TEST(ProcessTest, AChildEndsWithTheProgramThatStartedItHoweverItEnds) {
  for (int signal : {SIGTERM, SIGHUP, SIGKILL}) {
    testsupport::TempDir dir;
    pid_t child = 0;
    HANDLE starter = StartStarter(dir, "ends", &child);
    ASSERT_NE(starter, nullptr);
    ASSERT_GT(child, 0) << "the starter wrote no pid";
    EXPECT_FALSE(Dead(child));
    // Sends the signal directly with kill rather than through TerminateProcess, so the starter
    // ends the way an outside signal would end it.
    kill(static_cast<pid_t>(GetProcessId(starter)), signal);
    EXPECT_EQ(WaitForSingleObject(starter, 10000), WAIT_OBJECT_0);
    // A program ended by a signal reports 128 plus the signal number, for example 128 + 15 = 143
    // for SIGTERM.
    EXPECT_EQ(ExitCode(starter), 128u + static_cast<DWORD>(signal));
    CloseHandle(starter);
    bool dead = false;
    // Polls for up to 1000 × 10 ms = 10 s for the child to end after its starter.
    for (int i = 0; i < 1000 && !dead; ++i) {
      dead = Dead(child);
      if (!dead) usleep(10000);
    }
    EXPECT_TRUE(dead) << "signal " << signal;
    // Kills a surviving child, so that a failure leaves no stray `sleep 60` behind.
    if (!dead) kill(child, SIGKILL);
  }
}

TEST(ProcessTest, AChildAskedToOutliveItsStarterRunsOn) {
  testsupport::TempDir dir;
  pid_t child = 0;
  HANDLE starter = StartStarter(dir, "outlives", &child);
  ASSERT_NE(starter, nullptr);
  ASSERT_GT(child, 0);
  // The starter passed "outlives", so its child was started with SEE_MASK_OUTLIVE_STARTER.
  TerminateProcess(starter, 1);
  CloseHandle(starter);
  // The death signal goes out as the starter ends, before it is reaped.
  EXPECT_FALSE(Dead(child));
  // The child is still running on purpose, so the test ends it itself.
  kill(child, SIGKILL);
}

// What the test program ignores, blocks or keeps open does not reach a child, which runs in
// a session of its own with its standard streams on /dev/null.
TEST(ProcessTest, AChildStartsWithDefaultSignalsItsOwnSessionAndNoneOfOurFiles) {
  testsupport::TempDir dir;
  // The shell's own masks are read with its builtins: while it starts a program, it blocks
  // every signal for a moment, which another process reading its status could see.
  WriteScript(dir.File("report"),
              "while IFS= read -r line; do case $line in SigIgn*|SigBlk*) echo \"$line\";; esac; done"
              " < /proc/$$/status > \"$1/signals\"\n"
              "ls -l /proc/$$/fd > \"$1/fds\"\n"
              "cut -d' ' -f6 /proc/$$/stat > \"$1/session\"");
  std::ofstream(dir.File("ours")) << "";
  // The descriptor is opened without close-on-exec, so only the layer's own handling can keep it
  // from the child.
  int kept = open(dir.File("ours").c_str(), O_RDONLY);  // without close-on-exec
  // Ignores SIGPIPE and blocks SIGUSR1 only around the start, then restores both, so the child's
  // zero masks show that the layer reset them rather than inherited them.
  auto oldPipe = signal(SIGPIPE, SIG_IGN);
  sigset_t usr1, old;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &usr1, &old);
  std::wstring program = FileSystemToWide(dir.File("report"));
  std::wstring parameters = FileSystemToWide("\"" + dir.path() + "\"");
  SHELLEXECUTEINFOW info = Info(program.c_str(), parameters.c_str());
  BOOL started = ShellExecuteExW(&info);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  signal(SIGPIPE, oldPipe);
  close(kept);
  ASSERT_TRUE(started);
  DWORD pid = GetProcessId(info.hProcess);
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(ExitCode(info.hProcess), 0u);
  CloseHandle(info.hProcess);
  std::ifstream signals(dir.File("signals"));
  int lines = 0;
  for (std::string line; std::getline(signals, line); ++lines)
    EXPECT_EQ(line.substr(line.find_first_of("0123456789abcdef")), "0000000000000000") << line;
  // Exactly two lines are expected, SigIgn and SigBlk, so a missing line cannot pass as an empty
  // loop.
  EXPECT_EQ(lines, 2);
  std::string fds = ReadFile(dir.File("fds"));
  for (const char* stream : {" 0 -> /dev/null", " 2 -> /dev/null"})  // 1 is the listing's own file
    EXPECT_NE(fds.find(stream), std::string::npos) << fds;
  EXPECT_EQ(fds.find("ours"), std::string::npos) << fds;
  // Field 6 of /proc/<pid>/stat is the session id; it equals the child's own pid only when the
  // child leads a session of its own.
  EXPECT_EQ(ReadFile(dir.File("session")), std::to_string(pid) + "\n");
}

TEST(CommandLineTest, FollowsTheWindowsRules) {
  using V = std::vector<std::wstring>;
  EXPECT_EQ(platform::SplitCommandLine(nullptr), V{});
  EXPECT_EQ(platform::SplitCommandLine(L"  a\tb  "), (V{L"a", L"b"}));
  EXPECT_EQ(platform::SplitCommandLine(L"\"a b\" c"), (V{L"a b", L"c"}));
  // Backslashes are literal unless they precede a quote; two before a quote become one, and the
  // quote then closes the quoted part.
  EXPECT_EQ(platform::SplitCommandLine(L"a\\\\b \"c\\\\\" d"), (V{L"a\\\\b", L"c\\", L"d"}));
  // An odd number of backslashes before a quote gives half of them and a literal quote, so \" and
  // \\\" become " and \".
  EXPECT_EQ(platform::SplitCommandLine(L"\\\"x\\\\\\\"y"), (V{L"\"x\\\"y"}));
  EXPECT_EQ(platform::SplitCommandLine(L"\"a\"\"b\" \"\""), (V{L"a\"b", L""}));
  // Quotes inside a word only toggle whether spaces split, so the two parts join into one
  // argument.
  EXPECT_EQ(platform::SplitCommandLine(L"ab\"c d\"e"), (V{L"abc de"}));
}
