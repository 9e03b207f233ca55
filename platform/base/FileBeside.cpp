/*
 * Creates the uniquely named hidden file that a whole-file write goes into, gives it the mode an
 * ordinary new file would get, and writes a buffer to it in full.
 */
#include "platform/base/detail/FileBeside.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace platform::detail {

namespace {

// mkostemps makes a file only its owner may read; a new file gets 0666 less the umask, which
// the process reports without changing it.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  // Reads the octal Umask field without changing the umask: 022 gives 0644 and 077 gives 0600;
  // 0644 is the fallback when the field is absent.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0) return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 0644;
}

}  // namespace

FileBeside CreateFileBeside(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string name = path.substr(start);
  if (name.empty()) {
    errno = EINVAL;
    return {};
  }
  const size_t dot = name.rfind('.');
  // A leading dot, as in ".profile", is not an extension; "/d/a.b.jpg" becomes
  // "/d/.a.b.XXXXXX.jpg".
  const std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
  FileBeside made;
  made.path = path.substr(0, start) + "." + name.substr(0, name.size() - extension.size()) + ".XXXXXX" + extension;
  // mkostemps replaces the X's inside made.path, so the path then names the created file; the
  // suffix length keeps the extension after them.
  made.fd = mkostemps(made.path.data(), static_cast<int>(extension.size()), O_CLOEXEC);
  if (made.fd < 0) return {};
  fchmod(made.fd, NewFileMode());
  return made;
}

int WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace platform::detail
