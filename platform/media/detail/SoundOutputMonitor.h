#pragma once
// The graphs' side of the sound output's answer (platform/media/SoundOutput.h).
#include <functional>

namespace platform::detail {

// Sound renderers follow each new answer before the watchers hear of it. UI thread.
int AddSoundOutputFollower(std::function<void(bool present)> fn);
void RemoveSoundOutputFollower(int id);
// A renderer's output failed: there is none until a look finds one again. UI thread.
void ReportSoundOutputLost();
// Whether the last answer was "none", without asking: a new graph then plays silently at
// once instead of waiting on a sound server that is gone. UI thread.
bool SoundOutputKnownAbsent();

}  // namespace platform::detail
