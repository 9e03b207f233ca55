/*
 * EnableControls turns one of three states into the enabled state of every main-window control and
 * of its twin on the top bar, the control bar or the file-list panel, through EnableTwins.
 * ApplyOneCameraRule is called last, in the open state only, so its narrower choice for the
 * rear-camera controls replaces the plain enable given just before. The sound controls are not set
 * from the state; ApplyAudioRule decides them.
 */
#include "platform/win/WindowStyles.h"
#include "player/TavrenPlayerDlg.h"
#include "player/Twins.h"

// Nothing loaded: no list; list loaded: a list, nothing open; recording open: playing or
// paused. The panels' twin controls follow.
void CTavrenPlayerDlg::EnableControls(int nState) {
  // A value outside the range from nothing loaded to recording open leaves every control as it
  // was, and the video panes too.
  if (nState < CONTROLS_NOTHING_LOADED || nState > CONTROLS_RECORDING_OPEN) return;
  const BOOL listed = nState != CONTROLS_NOTHING_LOADED;
  const BOOL open = nState == CONTROLS_RECORDING_OPEN;
  // In the open state the panes are left as they are.
  if (!open) {
    m_wndVideo1.ShowWindow(SW_HIDE);
    m_wndVideo2.ShowWindow(SW_HIDE);
  }
  CControlTopDlg& top = m_dlgControlTop;
  CControlPanelDlg& bar = m_dlgControlPanel;
  CControlFileListDlg& panel = m_dlgFileList;
  EnableTwins({{&m_sliderSeek, &bar.m_sliderSeek},
               {&m_btnFront, &top.m_btnFront},
               {&m_btnRear, &top.m_btnRear},
               {&m_btnAll, &top.m_btnAll},
               {&m_btnRotate, &top.m_btnRotate},
               {&m_btnReverse, &top.m_btnReverse},
               {&m_btnRewind, &bar.m_btnRewind},
               {&m_btnForward, &bar.m_btnForward},
               {&m_btnPlay, &bar.m_btnPlay},
               {&m_btnPrev, &bar.m_btnPrev},
               {&m_btnNext, &bar.m_btnNext}},
              open);
  // These three buttons have no twins in this rule, so only the main window's are set.
  for (CWnd* wnd : {&m_btnCapture, &m_btnLargeMap, &m_btnShowMap}) wnd->EnableWindow(open);
  // Speed, brightness, extend and split work in every state, even with no list.
  m_sliderSpeed.EnableWindow(TRUE);
  m_sliderBrightness.EnableWindow(TRUE);
  for (CWnd* wnd : {&m_btnExtend, &m_btnSplit}) wnd->EnableWindow(TRUE);
  ApplyAudioRule();
  EnableTwins({{&m_btnFolder, &panel.m_btnFolder}}, TRUE);
  EnableTwins(
      {{&m_btnCalendar, &panel.m_btnCalendar}, {&m_btnSave, &panel.m_btnSave}, {&m_btnDelete, &panel.m_btnDelete}},
      listed);
  if (open) ApplyOneCameraRule();
}

// A recording with one video stream has no rear camera to show, flip or mirror.
void CTavrenPlayerDlg::ApplyOneCameraRule() {
  // With no graph the result is TRUE. Only a graph that reports exactly one video stream disables
  // the rear controls; 2 streams gives TRUE.
  const BOOL twoCameras = !(m_player.m_pGraph && m_player.m_pGraph->m_nVideoStreams == 1);
  CControlTopDlg& top = m_dlgControlTop;
  EnableTwins({{&m_btnFront, &top.m_btnFront}}, TRUE);
  EnableTwins({{&m_btnRear, &top.m_btnRear},
               {&m_btnAll, &top.m_btnAll},
               {&m_btnRotate, &top.m_btnRotate},
               {&m_btnReverse, &top.m_btnReverse}},
              twoCameras);
}
