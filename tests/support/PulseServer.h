#pragma once
// A private PulseAudio server with one null sink "test", for tests of the real sound output.
// Its runtime folder and home lie in a folder of the test's own, so parallel tests never
// meet; the test points XDG_RUNTIME_DIR at runtime() (or PULSE_SERVER at socket()). It runs
// as root here, which the server allows with a warning.
#include <sys/types.h>

#include <string>

namespace testsupport {

class PulseServer {
public:
  // `socket` empty: the usual place, runtime()/pulse/native.
  explicit PulseServer(const std::string& folder, const std::string& socket = "");
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  static bool Installed();
  // Starts the server and waits, at most five seconds, until its socket takes connections.
  bool Start();
  // Ends it at once, as a crash would, and waits until it is gone.
  void Kill();

  const std::string& runtime() const { return m_runtime; }
  std::string socket() const;

private:
  std::string m_folder;
  std::string m_runtime;
  std::string m_socket;
  pid_t m_pid = 0;
};

}  // namespace testsupport
