/*
 * Keeps the last volume word in an atomic so that a read returns it unchanged, while the media
 * layer gets a single level. SoundOutputNotify wraps a sound-output watcher whose id lives in
 * m_id, where 0 means none.
 */
#include "platform/shell/SoundVolume.h"

#include <algorithm>
#include <atomic>

#include "platform/media/SoundOutput.h"
#include "platform/media/Volume.h"
#include "platform/win/Messages.h"

namespace {

// As last set, so that a read gives back exactly both channels.
std::atomic<DWORD> g_volume{0xFFFFFFFFu};

}  // namespace

MMRESULT waveOutSetVolume(HWAVEOUT hwo, DWORD dwVolume) {
  if (hwo) return MMSYSERR_INVALHANDLE;
  if (!platform::SoundOutputPresent()) return MMSYSERR_NODRIVER;
  g_volume = dwVolume;
  // One level for both channels: the louder one.
  platform::SetProgramVolume(std::max(LOWORD(dwVolume), HIWORD(dwVolume)) / 65535.0);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetVolume(HWAVEOUT hwo, LPDWORD pdwVolume) {
  if (hwo) return MMSYSERR_INVALHANDLE;
  if (!pdwVolume) return MMSYSERR_INVALPARAM;
  if (!platform::SoundOutputPresent()) return MMSYSERR_NODRIVER;
  *pdwVolume = g_volume;
  return MMSYSERR_NOERROR;
}

UINT waveOutGetNumDevs() { return platform::SoundOutputPresent() ? 1 : 0; }

namespace platform {

void SoundOutputNotify::Start(HWND hwnd, UINT message) {
  // Removing any earlier watcher first means a second Start replaces the target rather than adding
  // a second watcher.
  Stop();
  m_id = AddSoundOutputWatcher([hwnd, message](bool present) { ::PostMessage(hwnd, message, present ? 1 : 0, 0); });
}

void SoundOutputNotify::Stop() {
  if (m_id) RemoveSoundOutputWatcher(m_id);
  m_id = 0;
}

}  // namespace platform
