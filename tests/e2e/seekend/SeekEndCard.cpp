// Writes the card of the seek-to-the-end suite: two two-camera recordings, flat grey in
// front, whose last picture alone has a white square in its middle; one of 20 s with a key
// frame every 10 s, then one of 8 s of key frames only and without sound, which makes its
// length the video's own. What is there already is kept.
#include <cstdio>
#include <filesystem>

#include "tests/support/recording/PlayableAvi.h"

namespace {

struct MarkedRecording {
  const char* name;
  int seconds;
  int keyFrameSpacing;
  bool sound;
};

const MarkedRecording kRecordings[] = {
    {"20240131_101500_NOR_C2.AVI", 20, 300, true},
    {"20240131_101600_NOR_C2.AVI", 8, 1, false},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: seekend_card <card folder>\n");
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path folder = fs::path(argv[1]) / "Driving";
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const MarkedRecording& r : kRecordings) {
    fs::path file = folder / r.name;
    if (fs::exists(file, ec)) continue;
    testrec::PlayableSpec spec;
    spec.seconds = r.seconds;
    spec.keyFrameSpacing = r.keyFrameSpacing;
    spec.audio = r.sound;
    spec.width = 640;
    spec.height = 360;
    spec.markLastPicture = true;
    if (!testrec::WritePlayableAvi(file.string(), spec)) {
      std::fprintf(stderr, "seekend_card: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
