/*
 * Single-file operations built on POSIX calls. Each one converts its wide path with
 * WideToFileSystem and returns FALSE at once for a null or empty path. CreateHiddenFileBeside
 * instead returns the new file's path, or an empty string on failure.
 */
#include "platform/shell/FileCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/String.h"
#include "platform/base/detail/FileBeside.h"

BOOL CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES) {
  if (!lpPathName || !*lpPathName) return FALSE;
  std::string path = WideToFileSystem(lpPathName);
  // The process umask reduces this mode, so the folder usually gets less than 0777.
  if (mkdir(path.c_str(), 0777) != 0) return FALSE;
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR lpFileName) {
  if (!lpFileName || !*lpFileName) return FALSE;
  std::string path = WideToFileSystem(lpFileName);
  struct stat st {};
  // lstat does not follow a link, so a link to a folder is unlinked as a file rather than refused.
  if (lstat(path.c_str(), &st) != 0) return FALSE;
  if (S_ISDIR(st.st_mode)) return FALSE;
  if (unlink(path.c_str()) != 0) return FALSE;
  return TRUE;
}

BOOL MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags) {
  if (!lpExistingFileName || !*lpExistingFileName || !lpNewFileName || !*lpNewFileName) return FALSE;
  std::string from = WideToFileSystem(lpExistingFileName), to = WideToFileSystem(lpNewFileName);
  // RENAME_NOREPLACE makes renameat2 fail when the target exists, rather than replace it.
  unsigned flags = (dwFlags & MOVEFILE_REPLACE_EXISTING) ? 0 : RENAME_NOREPLACE;
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0;
}

// Only beside a path that names its folder: a bare name would land in the working folder.
CString platform::CreateHiddenFileBeside(LPCWSTR path) {
  std::string target = path ? WideToFileSystem(path) : std::string();
  if (target.find('/') == std::string::npos) return CString();
  detail::FileBeside made = detail::CreateFileBeside(target);
  if (made.fd < 0) return CString();
  close(made.fd);
  return FileSystemToWide(made.path);
}
