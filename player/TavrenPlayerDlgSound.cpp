#include "app/LangStringTable.h"
#include "platform/shell/SoundVolume.h"
#include "platform/win/MessageBox.h"
#include "player/PanelSupport.h"
#include "player/PlaybackRules.h"
#include "player/TavrenPlayerDlg.h"
#include "player/Twins.h"

void CTavrenPlayerDlg::OnBnClickedMute() {
  // The box has already toggled.
  bool muted = m_btnMute.GetCheck() == BST_CHECKED;
  ApplySoundLevel();
  ShowMuteState(m_btnMute, muted, kMainMuteFaces);
  if (Exists(m_dlgControlPanel)) ShowMuteState(m_dlgControlPanel.m_btnMute, muted, kBarMuteFaces);
}

// Position 0 mutes; the control bar's mute button is left as it is.
void CTavrenPlayerDlg::ApplyVolumeSlider() {
  int pos = m_sliderVolume.GetPos();
  bool muted = pos <= 0;
  ShowMuteState(m_btnMute, muted, kMainMuteFaces);
  waveOutSetVolume(nullptr, muted ? 0 : VolumeWord(pos));
}

void CTavrenPlayerDlg::ApplySoundLevel() {
  waveOutSetVolume(nullptr, m_btnMute.GetCheck() == BST_CHECKED ? 0 : VolumeWord(m_sliderVolume.GetPos()));
}

// Without a sound output the volume cannot be changed: the slider goes to 0 and the mute
// button shows muted, both disabled, here and on the control bar. What they showed before
// comes back with the output (after a start without one, the start-up level); with an output
// the level they show is the one applied, whatever happened in between.
bool CTavrenPlayerDlg::ApplyAudioRule() {
  DWORD volume = 0;
  const bool output = waveOutGetVolume(nullptr, &volume) == MMSYSERR_NOERROR;
  if (output == m_bNoSoundShown) {
    if (output) {
      ShowVolume(m_nVolumeBeforeLoss, m_bMutedBeforeLoss);
    } else {
      m_nVolumeBeforeLoss = m_sliderVolume.GetPos();
      m_bMutedBeforeLoss = m_btnMute.GetCheck() == BST_CHECKED;
    }
    m_bNoSoundShown = !output;
  }
  if (output) ApplySoundLevel();
  else ShowVolume(0, TRUE);
  CControlPanelDlg& bar = m_dlgControlPanel;
  EnableTwins({{&m_sliderVolume, &bar.m_sliderVolume}, {&m_btnMute, &bar.m_btnMute}}, output);
  return output;
}

void CTavrenPlayerDlg::ShowVolume(int nPos, BOOL bMuted) {
  const auto show = [nPos](COktImageSlider& slider) {
    slider.SetPos(nPos);
    slider.Invalidate(TRUE);
  };
  ChangeTwins(m_sliderVolume, m_dlgControlPanel.m_sliderVolume, show);
  ShowMuteState(m_btnMute, bMuted, kMainMuteFaces);
  if (Exists(m_dlgControlPanel)) ShowMuteState(m_dlgControlPanel.m_btnMute, bMuted, kBarMuteFaces);
}

// The sound output went or came back. A loss while a recording runs is told, once; the
// picture goes on without sound.
LRESULT CTavrenPlayerDlg::OnSoundOutputChange(WPARAM, LPARAM) {
  const bool hadSound = !m_bNoSoundShown;
  const bool output = ApplyAudioRule();
  const bool running = m_player.m_pGraph && m_player.m_pGraph->PlayState == PLAY_STATE_RUNNING;
  if (hadSound && !output && running) AfxMessageBox(CLangStringTable().GetString(L"PLAYERDLG_SOUND_LOST"), MB_OK);
  return 0;
}
