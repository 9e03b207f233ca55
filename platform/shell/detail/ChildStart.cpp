#include "platform/shell/detail/ChildStart.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

extern char** environ;

namespace platform::detail {

namespace {

// A descriptor closed when its owner goes.
class Descriptor {
public:
  explicit Descriptor(int fd = -1) : m_fd(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }
  void Reset(int fd = -1) {
    if (m_fd >= 0) close(m_fd);
    m_fd = fd;
  }

private:
  int m_fd;
};

// What the child needs, made before the fork: between fork and exec the child may only make
// async-signal-safe calls, since another thread may have held a lock at the fork.
struct ChildSetup {
  const char* program;
  char* const* argv;
  const char* folder;
  pid_t starter;
  bool endsWithStarter;
  int report;  // the pipe's writing end, above the standard streams, closed by the exec
};

// Sends errno to the starter and ends the child.
[[noreturn]] void FailInChild(int report) {
  int error = errno;
  ssize_t written = write(report, &error, sizeof error);
  (void)written;
  _exit(127);
}

// Signals our program ignores (a broken pipe, a file size limit) or blocks must not stay
// so in a program that does not expect it.
void DefaultSignalsInChild() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void RunChild(const ChildSetup& setup) {
  if (setup.endsWithStarter) {
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) FailInChild(setup.report);
    // The starter may have ended before the line above armed the signal.
    if (getppid() != setup.starter) _exit(127);
  }
  setsid();
  DefaultSignalsInChild();
  int null = open("/dev/null", O_RDWR);
  if (null < 0) FailInChild(setup.report);
  for (int stream = 0; stream < 3; ++stream)
    if (dup2(null, stream) < 0) FailInChild(setup.report);
  // Nothing of ours (the display connection, pipes, open recordings) reaches the program.
  if (setup.report > 3) close_range(3, static_cast<unsigned>(setup.report) - 1, 0);
  close_range(static_cast<unsigned>(setup.report) + 1, UINT_MAX, 0);
  if (*setup.folder && chdir(setup.folder) != 0) FailInChild(setup.report);
  execve(setup.program, setup.argv, environ);
  FailInChild(setup.report);
}

// The errno value the child sent before it ended, or 0 once the exec closed the pipe.
int ReadChildError(int fd) {
  int error = 0;
  ssize_t got;
  do {
    got = read(fd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

void Reap(pid_t pid) {
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

pid_t StartChild(const ChildPlan& plan, int* error) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(plan.program.c_str()));
  for (const std::string& a : plan.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    *error = errno;
    return -1;
  }
  Descriptor reading(ends[0]), writing(ends[1]);
  // The child puts /dev/null on 0 to 2; the pipe must not be one of them.
  if (writing.get() < 3) writing.Reset(fcntl(writing.get(), F_DUPFD_CLOEXEC, 3));
  if (writing.get() < 0) {
    *error = errno;
    return -1;
  }
  ChildSetup setup{
      plan.program.c_str(), argv.data(), plan.folder.c_str(), getpid(), plan.lifetime == ChildLifetime::EndsWithStarter,
      writing.get()};
  pid_t pid = fork();
  if (pid == 0) RunChild(setup);
  if (pid < 0) {
    *error = errno;
    return -1;
  }
  writing.Reset();
  if (int childError = ReadChildError(reading.get())) {
    Reap(pid);
    *error = childError;
    return -1;
  }
  return pid;
}

}  // namespace platform::detail
