#pragma once
// The element sound leaves the program through. RODEMIR_AUDIO_SINK decides when it is set:
// a description is that sink, an empty value stands for a machine without sound output.
// Otherwise the sound system is asked: the first installed audio sink, by rank, that opens.
#include <string>

#include "platform/media/detail/GstRef.h"

namespace platform::detail {

struct SoundSinkChoice {
  enum class Kind { Described, System, None };
  Kind kind = Kind::System;
  std::string description;  // for Described
};

// Reads the environment: UI thread only, where the tests change it.
SoundSinkChoice ReadSoundSinkChoice();
// The chosen sink, opened (READY); null when it cannot be made or opened. Any thread; it
// may wait on the sound server, so the UI thread asks only while building a graph.
ElementRef OpenSoundSink(const SoundSinkChoice& choice);
// A sink that hears nothing and keeps time, so the picture goes on without sound.
ElementRef MakeSilentSink();

}  // namespace platform::detail
