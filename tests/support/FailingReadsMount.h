#pragma once
// A folder shown at a mount point through the FUSE file system of failing_reads_fs.py: its
// files read as they are, except one, whose reads fail (EIO) wherever they touch a byte
// range, as a worn card's bad sector does. Mounting needs root, /dev/fuse and python3-fusepy.
#include <sys/types.h>

#include <string>

namespace testsupport {

class FailingReadsMount {
public:
  // `file` is relative to `folder`; the mount point must be an empty folder.
  FailingReadsMount(const std::string& folder, const std::string& mountPoint, const std::string& file, long first,
                    long count);
  ~FailingReadsMount();  // unmounts and waits for the file system to end
  FailingReadsMount(const FailingReadsMount&) = delete;
  FailingReadsMount& operator=(const FailingReadsMount&) = delete;

  // Why such a mount cannot be made on this machine; empty when it can.
  static std::string Unavailable();
  bool Mounted() const { return m_mounted; }

private:
  std::string m_mountPoint;
  pid_t m_pid = -1;
  bool m_mounted = false;
};

}  // namespace testsupport
