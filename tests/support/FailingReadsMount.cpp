/*
 * Starts the Python FUSE script as a child process and counts the mount as ready once statfs on
 * the mount point reports kFuseMagic as its type. The constructor waits up to ten seconds for that
 * and drops the child's pid if it exits first. The destructor unmounts, then reaps the child,
 * killing it if it lingers. Unavailable lets a test skip before any of this is tried.
 */
#include "tests/support/FailingReadsMount.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

// Debian's own Python, which python3-fusepy installs into.
constexpr const char* kPython = "/usr/bin/python3";
constexpr long kFuseMagic = 0x65735546;

std::string Script() { return std::string(RODEMIR_TEST_DATA) + "/../support/failing_reads_fs.py"; }

bool IsFuse(const std::string& path) {
  struct statfs fs {};
  return statfs(path.c_str(), &fs) == 0 && fs.f_type == kFuseMagic;
}

// Whether the process ended within the time, reaped if so.
bool Ended(pid_t pid, std::chrono::milliseconds within) {
  auto deadline = std::chrono::steady_clock::now() + within;
  // The do-while checks at least once, so a 20 ms window costs one waitpid and one sleep, with no
  // second check after the sleep.
  do {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

}  // namespace

std::string FailingReadsMount::Unavailable() {
  if (geteuid() != 0) return "needs root to mount a FUSE file system";
  if (access("/dev/fuse", R_OK | W_OK) != 0) return "needs /dev/fuse";
  // The import is probed through the shell, and std::system returns its exit status; any nonzero
  // status, including a missing interpreter, reports the package missing.
  std::string probe = std::string(kPython) + " -c 'import fusepy' 2>/dev/null";
  if (std::system(probe.c_str()) != 0) return "needs python3-fusepy";
  return "";
}

FailingReadsMount::FailingReadsMount(const std::string& folder, const std::string& mountPoint, const std::string& file,
                                     long first, long count)
    : m_mountPoint(mountPoint) {
  std::vector<std::string> args = {
      kPython, Script(), folder, mountPoint, file, std::to_string(first), std::to_string(count)};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  if (posix_spawn(&m_pid, kPython, nullptr, nullptr, argv.data(), environ) != 0) {
    m_pid = -1;
    return;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!IsFuse(mountPoint) && std::chrono::steady_clock::now() < deadline) {
    // A child that exits before the mount appears has failed; clearing m_pid keeps the destructor
    // from waiting on or killing a pid that Ended already reaped.
    if (Ended(m_pid, std::chrono::milliseconds(20))) {
      m_pid = -1;
      return;
    }
  }
  m_mounted = IsFuse(mountPoint);
}

// Unmounting ends the file system's loop; one that does not end is ended.
FailingReadsMount::~FailingReadsMount() {
  // A busy mount point refuses a plain unmount, so it is detached lazily instead.
  if (m_mounted && umount2(m_mountPoint.c_str(), 0) != 0) umount2(m_mountPoint.c_str(), MNT_DETACH);
  if (m_pid <= 0 || Ended(m_pid, std::chrono::seconds(5))) return;
  kill(m_pid, SIGKILL);
  waitpid(m_pid, nullptr, 0);
}

}  // namespace testsupport
