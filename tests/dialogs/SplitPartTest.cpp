/*
 * Tests for the temporary part a split writes before it becomes the output. BeginSplitPart creates
 * a part file at once and returns its name. KeepSplitPart then moves the part over the output only
 * when IsWholeAvi finds it whole, and otherwise deletes it. DropSplitPart deletes it without a
 * check. Both empty the caller's part name, so a second call has nothing to act on. IsWholeAvi
 * compares the RIFF chunk's declared size with the bytes actually in the file.
 */
#include "dialogs/SplitPart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "card/RecordingRow.h"
#include "tests/support/TempDir.h"

namespace {

// Creates or truncates the file and writes the bytes unchanged.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Reads the whole file as raw bytes; a missing file gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "RIFF", the chunk's size as written, "AVI ", then `rest`.
std::string Avi(uint32_t size, const std::string& rest) {
  std::string bytes = "RIFF";
  // The size goes low byte first, so 12 is written as 0C 00 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(size >> shift & 0xFF);
  return bytes + "AVI " + rest;
}

TEST(SplitPartTest, OnlyAnAviWhoseRiffChunkIsAllThereIsWhole) {
  testsupport::TempDir dir;
  // The declared size counts everything after the 8-byte header. Avi(12, "LIST1234") is 8 + 4 + 8
  // = 20 bytes and declares 8 + 12 = 20, so it is whole. Avi(20, ...) declares 28 bytes but holds
  // only 20, so it is short.
  const std::pair<std::string, bool> files[] = {
      {Avi(4, ""), true},
      {Avi(12, "LIST1234"), true},
      {Avi(12, "LIST1234") + "trailing", true},  // a second RIFF chunk of a large file follows
      {Avi(20, "LIST1234"), false},              // cut short
      {Avi(0xFFFFFFFF, "LIST1234"), false},      // the size never written
      {Avi(0, ""), false},
      {"RIFF\x04\0\0\0WAVE", false},
      {"RIFF\x04\0\0", false},
      {"", false},
  };
  // The counter names each file and, read as n - 1, tags a failure with the row it came from.
  int n = 0;
  for (const auto& [bytes, whole] : files) {
    std::string path = dir.File(std::to_string(n++) + ".avi");
    Write(path, bytes);
    EXPECT_EQ(IsWholeAvi(CString::FromUtf8(path)), whole) << n - 1;
  }
  // A file that does not exist is never whole.
  EXPECT_FALSE(IsWholeAvi(CString::FromUtf8(dir.File("missing.avi"))));
}

TEST(SplitPartTest, AWholePartReplacesTheOutputAndAnyOtherIsDropped) {
  testsupport::TempDir dir;
  std::string output = dir.File("20240101_120000_NOR2_Front.avi");
  CString wideOutput = CString::FromUtf8(output);
  // Old content in the output shows whether a later Keep replaced it or left it alone.
  Write(output, "earlier");

  // The part file exists as soon as Begin returns, before anything is written to it.
  CString part = BeginSplitPart(wideOutput);
  std::string partPath = WideToFileSystem(part.str());
  ASSERT_TRUE(std::filesystem::exists(partPath));
  Write(partPath, Avi(20, "LIST1234"));  // cut short
  // A short part is refused. The output keeps its earlier bytes, and the part is deleted and its
  // name emptied.
  EXPECT_FALSE(KeepSplitPart(part, wideOutput));
  EXPECT_EQ(part, L"");
  EXPECT_FALSE(std::filesystem::exists(partPath));
  EXPECT_EQ(ReadAll(output), "earlier");

  part = BeginSplitPart(wideOutput);
  partPath = WideToFileSystem(part.str());
  Write(partPath, Avi(4, ""));
  // A whole part takes the output's place with its own bytes, and no part file remains.
  EXPECT_TRUE(KeepSplitPart(part, wideOutput));
  EXPECT_EQ(part, L"");
  EXPECT_FALSE(std::filesystem::exists(partPath));
  EXPECT_EQ(ReadAll(output), Avi(4, ""));

  // An output name taken by a folder: the part cannot go there.
  std::filesystem::create_directory(dir.File("taken_Rear.avi"));
  part = BeginSplitPart(CString::FromUtf8(dir.File("taken_Rear.avi")));
  partPath = WideToFileSystem(part.str());
  Write(partPath, Avi(4, ""));
  // Keep fails here, yet the part is still deleted rather than left behind.
  EXPECT_FALSE(KeepSplitPart(part, CString::FromUtf8(dir.File("taken_Rear.avi"))));
  EXPECT_FALSE(std::filesystem::exists(partPath));

  part = BeginSplitPart(wideOutput);
  partPath = WideToFileSystem(part.str());
  DropSplitPart(part);
  EXPECT_EQ(part, L"");
  EXPECT_FALSE(std::filesystem::exists(partPath));
  // Dropping an emptied name does nothing and must not fail.
  DropSplitPart(part);  // nothing left to drop
}

// The output folder may be browsed as a folder of recordings while a split runs.
TEST(SplitPartTest, APartIsNotTakenForARecording) {
  testsupport::TempDir dir;
  // Each recording type the card uses, so no type's naming rule mistakes a part's name for a
  // recording.
  for (const char* type : {"NOR", "EVT", "MOT"}) {
    std::string name = std::string("20240101_120000_") + type + "2_Rear.avi";
    CString part = BeginSplitPart(CString::FromUtf8(dir.File(name)));
    CString partName = part.Mid(part.ReverseFind(L'/') + 1);
    // The type passed matches the one in the name, which makes a recording as likely as possible
    // to be found.
    EXPECT_FALSE(IsRecordingFile(partName, 1 << 20, false, CString(type), false, CTime()));
    DropSplitPart(part);
  }
}

}  // namespace
