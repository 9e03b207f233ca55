#include "tests/support/ScopedMount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace testsupport {

ScopedMount::ScopedMount(Kind kind, const std::string& folder, size_t tmpfsBytes) : m_folder(folder) {
  if (geteuid() != 0) return;
  const char* path = folder.c_str();
  if (kind == Kind::Tmpfs) {
    const std::string options = "size=" + std::to_string(tmpfsBytes);
    m_mounted = mount("tmpfs", path, "tmpfs", 0, options.c_str()) == 0;
    return;
  }
  if (mount(path, path, nullptr, MS_BIND, nullptr) != 0) return;
  m_mounted = true;
  // A bind takes the read-only flag only when remounted.
  if (mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    umount2(path, MNT_DETACH);
    m_mounted = false;
  }
}

ScopedMount::~ScopedMount() {
  if (m_mounted) umount2(m_folder.c_str(), MNT_DETACH);
}

void ScopedMount::FillUp() const {
  const int fd = open((m_folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'x');
  // A short write takes what still fits; the next one fails with ENOSPC.
  for (;;) {
    const ssize_t n = write(fd, block.data(), block.size());
    if (n > 0 || (n < 0 && errno == EINTR)) continue;
    break;
  }
  close(fd);
}

}  // namespace testsupport
