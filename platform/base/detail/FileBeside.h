#pragma once
// Files written whole before they take their name: a new hidden file beside the name, and
// the writes that fill it.
#include <cstddef>
#include <string>

namespace platform::detail {

// A new, empty file beside `path` that a folder listing hides: "." + the name up to its last
// "." + "." + six random characters + the name's extension, so that a program choosing a
// format by the extension sees the same one. Open for writing (close-on-exec), with the
// permissions every new file of the program gets (the umask applied). `fd` is -1, with
// errno set, when none can be made.
struct FileBeside {
  int fd = -1;
  std::string path;
};
FileBeside CreateFileBeside(const std::string& path);

// Writes all of `data`; 0, or the errno value (ENOSPC for a write that takes nothing).
int WriteAll(int fd, const void* data, size_t size);

}  // namespace platform::detail
