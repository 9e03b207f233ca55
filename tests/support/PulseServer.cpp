/*
 * Runs a PulseAudio server as a child process whose runtime and home folders lie in the test's
 * folder. The constructor only makes those folders, and a mkdir failure is ignored. Start spawns
 * the server and polls its socket until it accepts a connection. Kill, which the destructor also
 * runs, ends the server and reaps it.
 */
#include "tests/support/PulseServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

bool Accepts(const std::string& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // strncpy stops one byte short of sun_path, so the zeroed address keeps its terminator; a longer
  // path is cut off.
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

PulseServer::PulseServer(const std::string& folder, const std::string& socket)
    : m_folder(folder), m_runtime(folder + "/runtime"), m_socket(socket) {
  mkdir(m_runtime.c_str(), 0700);
  mkdir((folder + "/home").c_str(), 0700);
}

PulseServer::~PulseServer() { Kill(); }

bool PulseServer::Installed() { return access("/usr/bin/pulseaudio", X_OK) == 0; }

std::string PulseServer::socket() const { return m_socket.empty() ? m_runtime + "/pulse/native" : m_socket; }

bool PulseServer::Start() {
  std::string protocol = "--load=module-native-protocol-unix auth-anonymous=1";
  if (!m_socket.empty()) protocol += " socket=" + m_socket;
  // With daemonizing off, the spawned process is the server itself, so m_pid is the process Kill
  // must end; an exit-idle-time of -1 keeps it running while unused.
  std::vector<std::string> args = {"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                                   "--use-pid-file=no", protocol, "--load=module-null-sink sink_name=test",
                                   "--log-target=file:" + m_folder + "/server.log"};
  // The child gets only these three variables, not the test's environment.
  std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + m_runtime, "HOME=" + m_folder + "/home",
                                  "PATH=/usr/bin:/bin"};
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  if (posix_spawn(&m_pid, "/usr/bin/pulseaudio", nullptr, nullptr, argv.data(), envp.data()) != 0) {
    m_pid = 0;
    return false;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    if (Accepts(socket())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // On timeout m_pid stays set, so the destructor still ends the server.
  return false;
}

void PulseServer::Kill() {
  if (!m_pid) return;
  ::kill(m_pid, SIGKILL);
  ::waitpid(m_pid, nullptr, 0);
  m_pid = 0;
}

}  // namespace testsupport
