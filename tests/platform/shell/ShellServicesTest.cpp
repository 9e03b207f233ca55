/*
 * Checks the layer's replacements for shell, file, sound and network calls, each steered by
 * environment variables that the tests set through ScopedEnv and that are restored when they go
 * out of scope. Special folders come from RODEMIR_DOCUMENTS and are returned as paths or item
 * lists; file calls are checked for their Windows-like rules on existing targets and for names
 * whose bytes are not UTF-8. Sound volume depends on RODEMIR_AUDIO_SINK, or on a real sound server
 * that is started when one is installed, and watchers are told when the output appears or goes
 * away. Network state follows RODEMIR_ONLINE.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/base/UiDispatch.h"
#include "platform/media/SoundOutput.h"
#include "platform/media/Volume.h"
#include "platform/shell/FileCalls.h"
#include "platform/shell/NetworkState.h"
#include "platform/shell/SoundVolume.h"
#include "platform/shell/SpecialFolders.h"
#include "tests/support/PulseServer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/TempDir.h"

using testsupport::ScopedEnv;

TEST(SpecialFoldersTest, DocumentsComeFromTheSeamWithoutTrailingSlash) {
  testsupport::TempDir dir;
  std::string docs = dir.File("Docs");
  ScopedEnv env("RODEMIR_DOCUMENTS", (docs + "/").c_str());
  wchar_t path[MAX_PATH] = {};
  // With the create flag FALSE the path is returned without its trailing slash and the folder is
  // not made.
  ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_PERSONAL, FALSE));
  EXPECT_EQ(CString(path), CString::FromUtf8(docs));
  EXPECT_FALSE(std::filesystem::exists(docs));
  // With the flag TRUE the same call creates the folder.
  ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_PERSONAL, TRUE));
  EXPECT_TRUE(std::filesystem::is_directory(docs));
  // An unknown CSIDL fails and leaves the buffer empty instead of holding an old value.
  EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, path, 0x7777, FALSE));
  EXPECT_STREQ(path, L"");
}

TEST(SpecialFoldersTest, FolderLocationsAreItemLists) {
  PIDLIST_ABSOLUTE pidl = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidl), S_OK);
  wchar_t path[MAX_PATH];
  // The desktop's item list converts back to an absolute path.
  EXPECT_TRUE(SHGetPathFromIDListW(pidl, path));
  EXPECT_EQ(path[0], L'/');
  ILFree(pidl);
  EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, 0x7777, &pidl), E_INVALIDARG);
  EXPECT_EQ(pidl, nullptr);
  EXPECT_FALSE(SHGetPathFromIDListW(nullptr, path));
  // Builds a path of 301 characters, longer than MAX_PATH (260), so converting it into a MAX_PATH
  // buffer must fail rather than cut it short.
  CString longPath = L"/" + CString(L'x', 300);
  pidl = ILCreateFromPathW(longPath);
  EXPECT_FALSE(SHGetPathFromIDListW(pidl, path));
  ILFree(pidl);
}

TEST(FileCallsTest, CreateDirectoryMakesOneLevelOnly) {
  testsupport::TempDir dir;
  CString folder = CString::FromUtf8(dir.File("RODEMIR"));
  EXPECT_TRUE(CreateDirectoryW(folder, nullptr));
  // Creating a folder that already exists fails, and a missing parent is not made along the way.
  EXPECT_FALSE(CreateDirectoryW(folder, nullptr));
  EXPECT_FALSE(CreateDirectoryW(CString::FromUtf8(dir.File("a/b")), nullptr));
  EXPECT_FALSE(std::filesystem::exists(dir.File("a")));
}

TEST(FileCallsTest, DeleteFileRemovesFilesButNotFolders) {
  testsupport::TempDir dir;
  std::ofstream(dir.File("x.avi")) << "x";
  std::filesystem::create_directory(dir.File("sub"));
  EXPECT_TRUE(DeleteFileW(CString::FromUtf8(dir.File("x.avi"))));
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.avi")));
  EXPECT_FALSE(DeleteFileW(CString::FromUtf8(dir.File("x.avi"))));
  // A folder given to DeleteFileW fails and is left in place.
  EXPECT_FALSE(DeleteFileW(CString::FromUtf8(dir.File("sub"))));
  EXPECT_TRUE(std::filesystem::exists(dir.File("sub")));
}

TEST(FileCallsTest, NamesThatAreNotUtf8ReachTheirOwnBytes) {
  testsupport::TempDir dir;
  const std::string folder = dir.File("caf\xE9");
  EXPECT_TRUE(CreateDirectoryW(FileSystemToWide(folder).c_str(), nullptr));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  std::ofstream(folder + "/x\xE9.avi") << "x";
  // A second file whose name holds the real replacement character's bytes: it must survive, which
  // shows the lone byte was not turned into that character on the way.
  std::ofstream(folder + "/x\xEF\xBF\xBD.avi") << "a real replacement character";
  EXPECT_TRUE(DeleteFileW(FileSystemToWide(folder + "/x\xE9.avi").c_str()));
  EXPECT_FALSE(std::filesystem::exists(folder + "/x\xE9.avi"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/x\xEF\xBF\xBD.avi"));
}

namespace {
std::string Contents(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(FileCallsTest, MoveReplacesAnExistingFileOnlyWhenAskedTo) {
  testsupport::TempDir dir;
  CString a = CString::FromUtf8(dir.File("a")), b = CString::FromUtf8(dir.File("b"));
  std::ofstream(dir.File("a")) << "new";
  std::ofstream(dir.File("b")) << "earlier";
  // Without MOVEFILE_REPLACE_EXISTING an existing target is not replaced, and its content stays.
  EXPECT_FALSE(MoveFileExW(a, b, 0));
  EXPECT_EQ(Contents(dir.File("b")), "earlier");
  EXPECT_TRUE(MoveFileExW(a, b, MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(Contents(dir.File("b")), "new");
  EXPECT_FALSE(std::filesystem::exists(dir.File("a")));
  // Moving back to `a` empties `b`, so the next move must fail for a missing source even with the
  // replace flag.
  EXPECT_TRUE(MoveFileExW(b, a, 0));
  EXPECT_FALSE(MoveFileExW(b, a, MOVEFILE_REPLACE_EXISTING));  // b is gone
}

TEST(FileCallsTest, AHiddenFileBesideKeepsTheExtensionAndIsNewEachTime) {
  testsupport::TempDir dir;
  CString target = CString::FromUtf8(dir.File("20240101_120000_NOR2_Front.avi"));
  CString first = platform::CreateHiddenFileBeside(target);
  CString second = platform::CreateHiddenFileBeside(target);
  ASSERT_FALSE(first.IsEmpty());
  ASSERT_NE(first, second);
  std::filesystem::path made(WideToFileSystem(first.str()));
  EXPECT_EQ(made.parent_path(), dir.path());
  // The name starts with "." and the target's full name, and the extension stays last, so the
  // converter still sees ".avi".
  EXPECT_EQ(made.filename().string().rfind(".20240101_120000_NOR2_Front.", 0), 0u) << made;
  EXPECT_EQ(made.extension(), ".avi");
  // Checks the length only: the six-character part between the name and ".avi" is unique to each
  // call and cannot be predicted.
  EXPECT_EQ(made.filename().string().size(), std::string(".20240101_120000_NOR2_Front.XXXXXX.avi").size());
  // The file is created empty, and the target itself is not created.
  EXPECT_EQ(std::filesystem::file_size(made), 0u);
  EXPECT_FALSE(std::filesystem::exists(WideToFileSystem(target.str())));

  // A missing folder fails, and so does a relative name, in each case with an empty result.
  EXPECT_EQ(platform::CreateHiddenFileBeside(CString::FromUtf8(dir.File("missing/x.avi"))), L"");
  EXPECT_EQ(platform::CreateHiddenFileBeside(L"x.avi"), L"");
}

// A converter writes into the file and does not change its mode: the output it becomes must
// have the permissions of any new file, not those of a private temporary one.
TEST(FileCallsTest, AHiddenFileBesideHasTheModeOfANewFile) {
  testsupport::TempDir dir;
  // With umask 027 a new file gets 0666 & ~027 = 0640; the umask is restored right after, since it
  // applies to the whole process.
  const mode_t old = umask(027);
  CString made = platform::CreateHiddenFileBeside(CString::FromUtf8(dir.File("x_Front.avi")));
  umask(old);
  ASSERT_FALSE(made.IsEmpty());
  struct stat st {};
  ASSERT_EQ(stat(WideToFileSystem(made.str()).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(SpecialFoldersTest, DocumentsNamedInBytesThatAreNotUtf8) {
  testsupport::TempDir dir;
  const std::string docs = dir.File("Dokumente-\xE9");
  ScopedEnv env("RODEMIR_DOCUMENTS", docs.c_str());
  wchar_t path[MAX_PATH] = {};
  ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_PERSONAL, TRUE));
  // The byte that is not UTF-8 survives the round trip through the wide path.
  EXPECT_EQ(WideToFileSystem(path), docs);
  EXPECT_TRUE(std::filesystem::is_directory(docs));
}

// A relative folder (from a relative HOME, or the seam) would be the working folder's.
TEST(SpecialFoldersTest, NoneForARelativePath) {
  testsupport::TempDir work;
  testsupport::ScopedWorkingFolder inWork(work.path());
  ScopedEnv env("RODEMIR_DOCUMENTS", "Docs");
  wchar_t path[MAX_PATH] = {};
  // A relative folder is refused by both the path form and the item-list form (E_FAIL with a null
  // list).
  EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_PERSONAL, TRUE));
  EXPECT_STREQ(path, L"");
  PIDLIST_ABSOLUTE pidl = nullptr;
  EXPECT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &pidl), E_FAIL);
  EXPECT_EQ(pidl, nullptr);
  // Even the create flag made nothing in the working folder.
  EXPECT_TRUE(std::filesystem::is_empty(work.path()));
}

TEST(SoundVolumeTest, ProgramVolumeRoundTripsAndSetsThePlayingLevel) {
  // The sink is a pipeline that discards sound, so the volume calls have an output without a
  // device.
  ScopedEnv sink("RODEMIR_AUDIO_SINK", "fakesink sync=true");
  EXPECT_EQ(waveOutSetVolume(nullptr, 0x7FFF7FFF), MMSYSERR_NOERROR);
  DWORD volume = 0;
  EXPECT_EQ(waveOutGetVolume(nullptr, &volume), MMSYSERR_NOERROR);
  // The left channel is the low word and the right the high word, and both come back as they were
  // set.
  EXPECT_EQ(volume, 0x7FFF7FFFu);
  // 0x7FFF of 65535 gives a program volume just under one half.
  EXPECT_NEAR(platform::GetProgramVolume(), 0x7FFF / 65535.0, 1e-9);
  EXPECT_EQ(waveOutSetVolume(nullptr, 0x0000FFFF), MMSYSERR_NOERROR);
  // With the left word full and the right at zero, the program volume reads 1.0.
  EXPECT_EQ(platform::GetProgramVolume(), 1.0);
  EXPECT_EQ(waveOutSetVolume(nullptr, 0), MMSYSERR_NOERROR);
  EXPECT_EQ(platform::GetProgramVolume(), 0.0);
  // Restores full volume, so later tests do not start muted.
  waveOutSetVolume(nullptr, 0xFFFFFFFF);
  // Only the null device handle is accepted, and a null out pointer is rejected as a bad
  // parameter.
  EXPECT_EQ(waveOutGetVolume(reinterpret_cast<HWAVEOUT>(1), nullptr), MMSYSERR_INVALHANDLE);
  EXPECT_EQ(waveOutGetVolume(nullptr, nullptr), MMSYSERR_INVALPARAM);
  EXPECT_EQ(waveOutGetNumDevs(), 1u);
}

TEST(SoundVolumeTest, AnEmptySinkStandsForNoSoundOutput) {
  // An empty sink means no output: both volume calls fail with MMSYSERR_NODRIVER, and no device is
  // counted.
  ScopedEnv sink("RODEMIR_AUDIO_SINK", "");
  DWORD volume = 7;
  EXPECT_EQ(waveOutGetVolume(nullptr, &volume), MMSYSERR_NODRIVER);
  EXPECT_EQ(waveOutSetVolume(nullptr, 0x1000), MMSYSERR_NODRIVER);
  EXPECT_EQ(waveOutGetNumDevs(), 0u);
}

// A sound server away from the runtime folder, where the sound library's configuration names
// it, is an output: the sound system says so, no path is guessed. Followed, the answer goes
// with the server.
TEST(SoundVolumeTest, ServerNamedInTheSoundLibrarysConfigurationIsAnOutputWhileItRuns) {
  if (!testsupport::PulseServer::Installed()) GTEST_SKIP() << "pulseaudio is not installed";
  testsupport::TempDir temp;
  mkdir(temp.File("empty").c_str(), 0700);
  testsupport::PulseServer server(temp.path(), temp.File("elsewhere"));
  ASSERT_TRUE(server.Start());
  ScopedEnv sink("RODEMIR_AUDIO_SINK", nullptr);
  std::ofstream(temp.File("client.conf")) << "default-server = unix:" << server.socket() << "\nautospawn = no\n";
  // The runtime folder is empty and PULSE_SERVER is unset, so the server can only be found through
  // the configuration file.
  ScopedEnv runtime("XDG_RUNTIME_DIR", temp.File("empty"));
  ScopedEnv named("PULSE_SERVER", nullptr);
  ScopedEnv configuration("PULSE_CLIENTCONFIG", temp.File("client.conf"));
  std::vector<bool> heard;
  int watcher = platform::AddSoundOutputWatcher([&](bool present) { heard.push_back(present); });
  // A first look that outlasts its wait answers "none"; its own answer follows.
  for (int i = 0; i < 400 && !platform::SoundOutputPresent(); ++i) platform::PumpUiThread(20);
  DWORD volume = 0;
  EXPECT_EQ(waveOutGetVolume(nullptr, &volume), MMSYSERR_NOERROR);
  EXPECT_EQ(waveOutGetNumDevs(), 1u);

  // Clears what was heard while starting, so only the reaction to the kill is counted.
  heard.clear();
  server.Kill();
  for (int i = 0; i < 400 && heard.empty(); ++i) platform::PumpUiThread(20);
  platform::RemoveSoundOutputWatcher(watcher);
  // Exactly one report, "absent", after the server dies.
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_EQ(waveOutGetVolume(nullptr, &volume), MMSYSERR_NODRIVER);
  // Without an output the program volume reads 0.0.
  EXPECT_EQ(platform::GetProgramVolume(), 0.0);
}

TEST(NetworkStateTest, SeamDecides) {
  DWORD flags = 0;
  {
    ScopedEnv online("RODEMIR_ONLINE", "1");
    EXPECT_TRUE(InternetGetConnectedState(&flags, 0));
    // Online reports a LAN connection.
    EXPECT_EQ(flags, INTERNET_CONNECTION_LAN);
  }
  ScopedEnv offline("RODEMIR_ONLINE", "0");
  EXPECT_FALSE(InternetGetConnectedState(&flags, 0));
  EXPECT_EQ(flags, INTERNET_CONNECTION_OFFLINE);
  // A null flags pointer is accepted, and only the result is returned.
  EXPECT_FALSE(InternetGetConnectedState(nullptr, 0));
}
