// Starts one program through the layer, writes its pid into a file, and waits to be ended,
// so that a test can end a program that has a child and see what becomes of the child.
// Usage: child_starter <pid file> ends|outlives <program> [parameter line]
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/shell/Process.h"

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  std::wstring program = FileSystemToWide(argv[3]);
  std::wstring parameters = argc > 4 ? FileSystemToWide(argv[4]) : std::wstring();
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  if (std::strcmp(argv[2], "outlives") == 0) info.fMask |= SEE_MASK_OUTLIVE_STARTER;
  info.lpFile = program.c_str();
  info.lpParameters = parameters.c_str();
  if (!ShellExecuteExW(&info)) return 1;
  // Written whole under another name first, so the test never reads half a number.
  std::string file = argv[1], partial = file + ".partial";
  FILE* out = std::fopen(partial.c_str(), "w");
  if (!out) return 1;
  std::fprintf(out, "%lu\n", static_cast<unsigned long>(GetProcessId(info.hProcess)));
  if (std::fclose(out) != 0 || std::rename(partial.c_str(), file.c_str()) != 0) return 1;
  for (;;) pause();
}
