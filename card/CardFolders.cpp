/*
 * Appends *.* to a folder, adding a slash only when none ends it.
 */
#include "card/CardFolders.h"

CString RecordingSearchPattern(const CString& folder) {
  if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == L'/') return folder + L"*.*";
  return folder + L"/*.*";
}
