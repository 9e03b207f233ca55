/*
 * Handles the hidden part files a split writes: BeginSplitPart makes one, KeepSplitPart checks it
 * with IsWholeAvi before moving it onto the output, and DropSplitPart deletes it. Keep and Drop
 * both leave the caller's path empty, so a later Drop on it does nothing.
 */
#include "dialogs/SplitPart.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/shell/FileCalls.h"

CString BeginSplitPart(const CString& output) { return platform::CreateHiddenFileBeside(output); }

bool IsWholeAvi(const CString& path) {
  std::ifstream file(WideToFileSystem(path.str()), std::ios::binary | std::ios::ate);
  if (!file) return false;
  std::streamoff length = file.tellg();
  unsigned char header[12] = {};
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  if (std::string(header, header + 4) != "RIFF" || std::string(header + 8, header + 12) != "AVI ") return false;
  // Little-endian, as RIFF sizes are.
  uint32_t size = header[4] | header[5] << 8 | header[6] << 16 | static_cast<uint32_t>(header[7]) << 24;
  // The RIFF size counts the bytes after the first 8 and must at least hold the 4-byte form type;
  // a size of 1000 needs a file of 1008 bytes or more.
  return size >= 4 && 8 + static_cast<std::streamoff>(size) <= length;
}

bool KeepSplitPart(CString& part, const CString& output) {
  bool kept = IsWholeAvi(part) && MoveFileExW(part, output, MOVEFILE_REPLACE_EXISTING);
  if (kept) part.Empty();
  else DropSplitPart(part);
  return kept;
}

void DropSplitPart(CString& part) {
  if (!part.IsEmpty()) DeleteFileW(part);
  part.Empty();
}
