#pragma once
// The program's own sound volume (not the system mixer): the low word is the left channel,
// the high word the right, 0 to 0xFFFF each. A change sets the media layer's program
// volume (platform/media/Volume.h), which every playing graph applies.
#include "platform/base/WinTypes.h"

struct HWAVEOUT__;
using HWAVEOUT = HWAVEOUT__*;
using MMRESULT = UINT;

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;

// Only the default device (a null handle) exists. Both fail with MMSYSERR_NODRIVER while
// the sound system has no output (platform/media/SoundOutput.h), or when RODEMIR_AUDIO_SINK
// is set but empty. UI thread.
MMRESULT waveOutSetVolume(HWAVEOUT hwo, DWORD dwVolume);
MMRESULT waveOutGetVolume(HWAVEOUT hwo, LPDWORD pdwVolume);
// 1 when a sound output exists, else 0.
UINT waveOutGetNumDevs();

namespace platform {

// Posts `message` to `hwnd` when the sound output goes (wParam 0) or comes back (wParam 1).
// The playing graphs have followed by then: their sound goes on silently, or comes back at
// the program's volume, which stays silence from the loss until the volume is set again.
// Registered while the object lives and started. UI thread.
class SoundOutputNotify {
public:
  SoundOutputNotify() = default;
  ~SoundOutputNotify() { Stop(); }
  SoundOutputNotify(const SoundOutputNotify&) = delete;
  SoundOutputNotify& operator=(const SoundOutputNotify&) = delete;
  void Start(HWND hwnd, UINT message);
  void Stop();

private:
  int m_id = 0;
};

}  // namespace platform
