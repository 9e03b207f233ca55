#include "platform/shell/FileCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/String.h"

BOOL CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES) {
  if (!lpPathName || !*lpPathName) return FALSE;
  std::string path = WideToFileSystem(lpPathName);
  if (mkdir(path.c_str(), 0777) != 0) return FALSE;
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR lpFileName) {
  if (!lpFileName || !*lpFileName) return FALSE;
  std::string path = WideToFileSystem(lpFileName);
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return FALSE;
  if (S_ISDIR(st.st_mode)) return FALSE;
  if (unlink(path.c_str()) != 0) return FALSE;
  return TRUE;
}

BOOL MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags) {
  if (!lpExistingFileName || !*lpExistingFileName || !lpNewFileName || !*lpNewFileName) return FALSE;
  std::string from = WideToFileSystem(lpExistingFileName), to = WideToFileSystem(lpNewFileName);
  unsigned flags = (dwFlags & MOVEFILE_REPLACE_EXISTING) ? 0 : RENAME_NOREPLACE;
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0;
}

CString platform::CreateHiddenFileBeside(LPCWSTR path) {
  std::string target = path ? WideToFileSystem(path) : std::string();
  size_t slash = target.rfind('/');
  if (slash == std::string::npos || slash + 1 == target.size()) return CString();
  std::string name = target.substr(slash + 1);
  size_t dot = name.rfind('.');
  std::string extension = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
  std::string hidden =
      target.substr(0, slash + 1) + "." + name.substr(0, name.size() - extension.size()) + ".XXXXXX" + extension;
  int fd = mkostemps(hidden.data(), static_cast<int>(extension.size()), O_CLOEXEC);
  if (fd < 0) return CString();
  close(fd);
  return FileSystemToWide(hidden);
}
