/*
 * Wraps a forked child in a KernelObject. Spawn starts it and hands it to a detached reaper
 * thread, which waits for the end, reaps under m_mutex and signals the exit code. Terminate kills
 * under the same mutex, then waits for that signal.
 */
#include "platform/shell/detail/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/base/Log.h"

namespace platform::detail {

namespace {

DWORD ExitCodeOf(int status) {
  if (WIFEXITED(status)) return static_cast<DWORD>(WEXITSTATUS(status));
  // A child killed by SIGKILL (9) reports 128 + 9 = 137.
  if (WIFSIGNALED(status)) return 128u + static_cast<DWORD>(WTERMSIG(status));
  return 1;
}

}  // namespace

std::shared_ptr<ChildProcess> ChildProcess::Spawn(const ChildPlan& plan, int* error) {
  pid_t pid = StartChild(plan, error);
  if (pid < 0) {
    PlatformLog("process", "cannot start %s: errno %d", plan.program.c_str(), *error);
    return nullptr;
  }
  std::shared_ptr<ChildProcess> child(new ChildProcess(pid));
  // The thread holds its own shared_ptr, so the object lives until the child is reaped, whether or
  // not a handle is kept.
  std::thread([child] { child->ReapWhenEnded(); }).detach();
  return child;
}

void ChildProcess::ReapWhenEnded() {
  siginfo_t info{};
  int waited;
  do {
    // WNOWAIT leaves the child unreaped, so its pid cannot be reused while Terminate may still
    // signal it. This wait runs without the mutex.
    waited = waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOWAIT);
  } while (waited != 0 && errno == EINTR);
  DWORD code = 1;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    int status = 0;
    pid_t reaped;
    do {
      reaped = waitpid(m_pid, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == m_pid) code = ExitCodeOf(status);
    // A requested termination overrides the status, so the caller's code replaces the 137 the kill
    // would give.
    if (m_terminated) code = m_terminateCode;
    m_reaped = true;
  }
  Signal(code);
}

bool ChildProcess::Terminate(DWORD exitCode) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_reaped || m_terminated) return !m_reaped;
    // Already ended and waiting to be reaped: it keeps its own exit code.
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == m_pid)
      return false;
    m_terminated = true;
    m_terminateCode = exitCode;
    kill(m_pid, SIGKILL);
  }
  WaitFor(INFINITE);
  return true;
}

}  // namespace platform::detail
