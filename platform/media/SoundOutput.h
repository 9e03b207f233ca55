#pragma once
// Whether the program's sound can be heard: the sound system has an output. While anyone
// follows the answer, the sound system is asked again every two seconds, off the UI thread;
// a playing graph whose output fails makes it "none" at once. While there is none, the
// program's volume is silence (platform/media/Volume.h).
#include <functional>

namespace platform {

// The answer as it stands. Before the first look has ended, or while nobody follows the
// answer, it looks now and waits, at most a second; it answers "none" when the look takes
// longer (the change follows when it ends). RODEMIR_AUDIO_SINK answers at once when it is
// set. UI thread.
bool SoundOutputPresent();

// `fn` runs on the UI thread with each new answer, after the graphs have followed it (their
// sound comes back through a new sink, or goes on silently). UI thread; returns an id.
int AddSoundOutputWatcher(std::function<void(bool present)> fn);
void RemoveSoundOutputWatcher(int id);

}  // namespace platform
