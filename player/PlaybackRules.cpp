/*
 * Stateless conversions from control positions and times to playback rates, device volume words
 * and label text.
 */
#include "player/PlaybackRules.h"

#include <algorithm>

float RateFromSpeed(int nPos) {
  static const float kRates[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
  if (nPos < 1 || nPos > 9) return 1.0f;
  return kRates[nPos - 1];
}

DWORD VolumeWord(int nPos) {
  // Position 50 gives 32767 in each channel; the clamp holds positions outside 0..100 within one
  // 16-bit channel.
  long level = static_cast<long>(nPos * 655.35);
  DWORD channel = static_cast<DWORD>(std::clamp(level, 0L, 0xFFFFL));
  return channel | (channel << 16);
}

DWORD SoundWord(int nPos, BOOL bMuted) { return bMuted ? 0 : VolumeWord(nPos); }

CString FormatHms(LONGLONG llMilliseconds) {
  // Counts whole seconds only, so 3725000 ms reads 01:02:05.
  LONGLONG s = std::max<LONGLONG>(llMilliseconds, 0) / 1000;
  CString text;
  text.Format(L"%02lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
  return text;
}
