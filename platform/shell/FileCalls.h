#pragma once
// Single-file calls; paths reach the file system as the bytes they map to.
#include "platform/base/String.h"
#include "platform/base/WinTypes.h"

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// One level: fails when the path exists, its parent is missing or cannot be written.
BOOL CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes);
// Files only: a folder is refused.
BOOL DeleteFileW(LPCWSTR lpFileName);

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x00000001;

// Renames within one file system. An existing file of the new name is replaced, in one
// step, only with MOVEFILE_REPLACE_EXISTING; without it the call fails then.
BOOL MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags);

namespace platform {

// This layer's own: a new, empty file beside `path` that a folder listing hides: "." + the
// name up to its last "." + "." + six random characters + the name's extension, so that a
// program choosing a format by the extension sees the same one. Its path; "" when it cannot
// be created.
CString CreateHiddenFileBeside(LPCWSTR path);

}  // namespace platform
