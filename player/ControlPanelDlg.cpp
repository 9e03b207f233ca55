#include "player/ControlPanelDlg.h"

#include "platform/shell/SoundVolume.h"
#include "player/FileListPlacement.h"
#include "player/PanelSupport.h"
#include "player/PlaybackRules.h"
#include "player/PlayerLayout.h"
#include "player/TavrenPlayerDlg.h"
#include "player/Twins.h"
#include "res/dialogs/PlayerTemplate.h"

namespace {

constexpr UINT kBackground = 269;  // 1 x 44, stretched along the bar

}  // namespace

IMPLEMENT_DYNAMIC(CControlPanelDlg, CPanelDlg)

BEGIN_MESSAGE_MAP(CControlPanelDlg, CPanelDlg)
  ON_BN_CLICKED(IDC_PANEL_REWIND, OnBnClickedRewind)
  ON_BN_CLICKED(IDC_PANEL_FORWARD, OnBnClickedForward)
  ON_BN_CLICKED(IDC_PANEL_PLAY, OnBnClickedPlay)
  ON_BN_CLICKED(IDC_PANEL_PREV, OnBnClickedPrev)
  ON_BN_CLICKED(IDC_PANEL_NEXT, OnNextFile)
  ON_BN_CLICKED(IDC_PANEL_INFORMATION, OnBnClickedInformation)
  ON_BN_CLICKED(IDC_PANEL_MUTE, OnBnClickedMute)
  ON_WM_HSCROLL()
  ON_BN_CLICKED(IDC_PANEL_FILELIST, OnBnClickedFileList)
  ON_COMMAND(ID_ACCEL_NEXTFILE, OnNextFile)
  ON_COMMAND(ID_ACCEL_PREVFILE, OnBnClickedPrev)
END_MESSAGE_MAP()

CControlPanelDlg::CControlPanelDlg() : CPanelDlg((RegisterPanelTemplates(), IDD_CONTROL_PANEL)) {}

CControlPanelDlg::~CControlPanelDlg() = default;

void CControlPanelDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PANEL_SLIDER_SEEK, m_sliderSeek);
  DDX_Control(pDX, IDC_PANEL_REWIND, m_btnRewind);
  DDX_Control(pDX, IDC_PANEL_FORWARD, m_btnForward);
  DDX_Control(pDX, IDC_PANEL_PLAY, m_btnPlay);
  DDX_Control(pDX, IDC_PANEL_PREV, m_btnPrev);
  DDX_Control(pDX, IDC_PANEL_NEXT, m_btnNext);
  DDX_Control(pDX, IDC_PANEL_MUTE, m_btnMute);
  DDX_Control(pDX, IDC_PANEL_SLIDER_VOLUME, m_sliderVolume);
  DDX_Control(pDX, IDC_PANEL_INFORMATION, m_btnInformation);
  DDX_Control(pDX, IDC_PANEL_ELAPSED, m_lblElapsed);
  DDX_Control(pDX, IDC_PANEL_DURATION, m_lblDuration);
  DDX_Control(pDX, IDC_PANEL_FILELIST, m_btnFileList);
}

BOOL CControlPanelDlg::OnInitDialog() {
  CPanelDlg::OnInitDialog();
  // The transport buttons are the main window's twins; the information and mute buttons
  // have faces of the bar's own.
  SkinButtons({
      {&m_btnInformation, {308, 310, 309, 308, 308}, L"PLAYERDLG_INFORMATION"},
      {&m_btnFileList, {288, 290, 289, 288, 288}, L"PLAYERDLG_FILELIST"},
      TwinSkin(m_btnRewind, IDC_BTN_REWIND),
      TwinSkin(m_btnForward, IDC_BTN_FORWARD),
      TwinSkin(m_btnPlay, IDC_BTN_PLAY),
      TwinSkin(m_btnPrev, IDC_BTN_PREV),
      TwinSkin(m_btnNext, IDC_BTN_NEXT),
      {&m_btnMute, kBarMuteFaces.unmuted, L"PLAYERDLG_VOLUME"},
  });
  SkinSliders({{&m_sliderSeek, kSeekFaces}, {&m_sliderVolume, kVolumeFaces}});
  m_sliderSeek.m_bWheelEnabled = 0;
  m_sliderVolume.m_bWheelEnabled = 0;
  for (COktStaticTrans* label : {&m_lblElapsed, &m_lblDuration}) {
    label->m_crText = RGB(0xA4, 0xA4, 0xA4);
    label->RedrawParentArea();
    label->m_bmpBack.DeleteObject();
    label->m_bmpBack.LoadBitmap(278);
    label->m_crBack = 0xFFFFFFFF;
  }
  return TRUE;
}

BOOL CControlPanelDlg::RepositionControls() {
  CRect client;
  GetClientRect(&client);
  const int W = client.Width(), H = client.Height();
  const std::vector<ControlPlace> row = FullWindowBottomRow(client.Size());
  // The row's twins stand where the full window's do. The rest are the bar's own: the full
  // window's information button stands a pixel further left and is wider, and it shows no
  // mute button, file-list button or time labels.
  const struct {
    CWnd* control;
    CRect rect;
  } places[] = {
      {&m_btnInformation, CRect(CPoint(W - 93, H - 36), CSize(36, 28))},
      {&m_btnFileList, CRect(CPoint(W - 57, H - 36), CSize(37, 28))},
      {&m_btnRewind, PlaceOf(row, IDC_BTN_REWIND)},
      {&m_btnForward, PlaceOf(row, IDC_BTN_FORWARD)},
      {&m_btnPlay, PlaceOf(row, IDC_BTN_PLAY)},
      {&m_btnPrev, PlaceOf(row, IDC_BTN_PREV)},
      {&m_btnNext, PlaceOf(row, IDC_BTN_NEXT)},
      {&m_btnMute, CRect(CPoint(W - 319, H - 32), CSize(22, 16))},
      {&m_sliderSeek, PlaceOf(row, IDC_SLIDER_SEEK)},
      {&m_sliderVolume, PlaceOf(row, IDC_SLIDER_VOLUME)},
      {&m_lblElapsed, CRect(CPoint(20, H - 19), CSize(50, 15))},
      {&m_lblDuration, CRect(CPoint(W - 628, H - 19), CSize(50, 15))},
  };
  // Placed, the seek slider takes a channel of the bar's own.
  SkinSliders({{&m_sliderSeek, {306, 307, 213, 213, 213}}, {&m_sliderVolume, kFullWindowVolumeFaces}});
  for (const auto& place : places) {
    place.control->MoveWindow(&place.rect);
    place.control->Invalidate();
  }
  if (CTavrenPlayerDlg* pMain = PanelMainDialog(this)) pMain->ShowVolumeOnControlBar();
  return TRUE;
}

BOOL CControlPanelDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  DrawPanelBackground(pDC, kBackground, CRect(),
                      CRect(0, client.bottom - CONTROL_BAR_HEIGHT, client.right, client.bottom));
  return TRUE;
}

// The main dialog's own rewind: one second back while a recording runs or pauses.
void CControlPanelDlg::OnBnClickedRewind() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedRewind); }

void CControlPanelDlg::OnBnClickedForward() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedForward); }

void CControlPanelDlg::OnBnClickedPlay() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedPlay); }

void CControlPanelDlg::OnBnClickedPrev() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedPrev); }

void CControlPanelDlg::OnNextFile() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedNext); }

void CControlPanelDlg::OnBnClickedInformation() {
  ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedInformation);
}

// The click has already toggled the check. Alone, the bar still sets the sound from its own
// slider, and its own face.
void CControlPanelDlg::OnBnClickedMute() {
  const BOOL bMuted = m_btnMute.GetCheck() == BST_CHECKED;
  if (CTavrenPlayerDlg* pMain = PanelMainDialog(this)) {
    pMain->ApplyMute(bMuted, SoundControls::ControlBar);
    return;
  }
  waveOutSetVolume(nullptr, SoundWord(m_sliderVolume.GetPos(), bMuted));
  ShowMuteState(m_btnMute, bMuted, kBarMuteFaces);
}

void CControlPanelDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // The map hands the sender's window object over as a CScrollBar.
  const CWnd* pFrom = reinterpret_cast<CWnd*>(pScrollBar);
  const HWND from = pFrom ? pFrom->m_hWnd : nullptr;
  if (from && from == m_sliderSeek.m_hWnd) OnSeekScroll(nSBCode);
  else if (from && from == m_sliderVolume.m_hWnd) OnVolumeScroll(nSBCode);
  CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

// Paging and dragging seek at once; the drop seeks no more.
void CControlPanelDlg::OnSeekScroll(UINT nSBCode) {
  if (nSBCode != TB_PAGEUP && nSBCode != TB_PAGEDOWN && nSBCode != TB_THUMBTRACK) return;
  CTavrenPlayerDlg* pMain = PanelMainDialog(this);
  if (!pMain) return;
  const int nPos = m_sliderSeek.GetPos();
  pMain->m_player.Seek(nPos);
  pMain->m_sliderSeek.SetPos(nPos);
  pMain->UpdatePlayPosition();
}

void CControlPanelDlg::OnVolumeScroll(UINT nSBCode) {
  if (nSBCode < TB_PAGEUP || nSBCode > TB_THUMBTRACK) return;
  if (CTavrenPlayerDlg* pMain = PanelMainDialog(this))
    pMain->ApplyVolume(m_sliderVolume.GetPos(), SoundControls::ControlBar);
}

// The click has already toggled the check. The panel opens with its bottom edge on the
// bar's top edge and its right edge on the bar's right edge.
void CControlPanelDlg::OnBnClickedFileList() {
  CTavrenPlayerDlg* pMain = PanelMainDialog(this);
  if (!pMain || !Exists(pMain->m_dlgFileList)) return;
  CDialog& fileList = pMain->m_dlgFileList;
  if (m_btnFileList.GetCheck() != BST_CHECKED) {
    m_btnFileList.SetCheck(BST_UNCHECKED);
    fileList.ShowWindow(SW_HIDE);
    return;
  }
  m_btnFileList.SetCheck(BST_CHECKED);
  if (fileList.IsWindowVisible()) return;
  CRect bar;
  GetWindowRect(&bar);
  fileList.SetWindowPos(&CWnd::wndTop, bar.right - FILELIST_PANEL_WIDTH,
                        bar.bottom - CONTROL_BAR_HEIGHT - FILELIST_PANEL_HEIGHT, FILELIST_PANEL_WIDTH,
                        FILELIST_PANEL_HEIGHT, SWP_SHOWWINDOW);
}
