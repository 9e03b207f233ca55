#include "app/LangStringTable.h"
#include "platform/shell/SoundVolume.h"
#include "platform/win/MessageBox.h"
#include "player/PanelSupport.h"
#include "player/PlaybackRules.h"
#include "player/TavrenPlayerDlg.h"
#include "player/Twins.h"

namespace {

constexpr int kStartVolume = 50;  // half the level on each channel

BOOL IsChecked(const CButton& button) { return button.GetCheck() == BST_CHECKED; }

}  // namespace

void CTavrenPlayerDlg::InitVolume() {
  m_sliderVolume.SetRange(0, 99, FALSE);
  m_player.SetDefaultVolume();
  m_sliderVolume.EnableWindow(TRUE);
  m_btnMute.EnableWindow(TRUE);
  ShowVolume(kStartVolume, FALSE);
  ApplySoundLevel();
}

void CTavrenPlayerDlg::OnBnClickedMute() {
  // The box has already toggled.
  ApplyMute(IsChecked(m_btnMute), SoundControls::MainWindow);
}

void CTavrenPlayerDlg::ApplyVolume(int nPos, SoundControls from) {
  const BOOL bMuted = nPos <= 0;
  if (from == SoundControls::ControlBar) {
    m_sliderVolume.SetPos(nPos);
    ShowMuteStates(bMuted);
  } else {
    ShowMuteState(m_btnMute, bMuted, kMainMuteFaces);
  }
  waveOutSetVolume(nullptr, SoundWord(nPos, bMuted));
}

void CTavrenPlayerDlg::ApplyMute(BOOL bMuted, SoundControls from) {
  const bool fromBar = from == SoundControls::ControlBar;
  const int nPos = (fromBar ? m_dlgControlPanel.m_sliderVolume : m_sliderVolume).GetPos();
  if (fromBar && !bMuted) m_sliderVolume.SetPos(nPos);
  ShowMuteStates(bMuted);
  waveOutSetVolume(nullptr, SoundWord(nPos, bMuted));
}

void CTavrenPlayerDlg::ShowVolumeOnControlBar() {
  CControlPanelDlg& bar = m_dlgControlPanel;
  bar.m_sliderVolume.SetPos(m_sliderVolume.GetPos());
  bar.m_sliderVolume.Invalidate();
  ShowMuteState(bar.m_btnMute, IsChecked(m_btnMute), kBarMuteFaces);
  ApplySoundLevel();
}

void CTavrenPlayerDlg::ApplySoundLevel() {
  waveOutSetVolume(nullptr, SoundWord(m_sliderVolume.GetPos(), IsChecked(m_btnMute)));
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
      m_bMutedBeforeLoss = IsChecked(m_btnMute);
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
  ShowMuteStates(bMuted);
}

void CTavrenPlayerDlg::ShowMuteStates(BOOL bMuted) {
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
