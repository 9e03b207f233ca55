/*
 * Creates the player dialog's video panes and skins its controls, then arranges the dialog in one
 * of three layouts: normal window, full window, or large map. InitControls runs once.
 * SetLayoutMode picks a layout from a mode number, and OnBnClickedExtend switches between the
 * normal and full window before calling it. In the full window, OnMouseMove passes the pointer's
 * strip to ShowExtendedPanels, which shows or hides the floating top and control bars along the
 * window's edges. The layouts share m_nWindowMode, m_nMapMode, m_nViewChannel and m_nStripAction.
 */
#include "app/LangStringTable.h"
#include "platform/shell/NetworkState.h"
#include "platform/win/ImageList.h"
#include "platform/win/ListView.h"
#include "platform/win/Static.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WindowStyles.h"
#include "player/FileListPlacement.h"
#include "player/PlayerLayout.h"
#include "player/RecordingColumns.h"
#include "player/SkinTable.h"
#include "player/TavrenPlayerDlg.h"
#include "player/Twins.h"
#include "skin/OktFileListVerticleScrollbar.h"

namespace {

// Both video panes are created with this one id.
constexpr UINT kPaneId = 0xFFFF;

void SkinNormalSliders(CTavrenPlayerDlg& dlg) {
  // These are the normal window's slider faces; LayOutFullWindow gives the volume slider other
  // faces, and LayOutNormalWindow calls this again to put these back.
  SkinSliders({
      {&dlg.m_sliderSeek, kSeekFaces},
      {&dlg.m_sliderSpeed, {267, 215, 218, 218, 218}},
      {&dlg.m_sliderVolume, kVolumeFaces},
      {&dlg.m_sliderBrightness, {266, 214, 217, 217, 217}},
  });
}

void SetLabel(COktStaticTrans& label, UINT bitmap, COLORREF text) {
  // The old bitmap is released first so the object can take the new one, which lets a label be set
  // more than once.
  label.m_bmpBack.DeleteObject();
  label.m_bmpBack.LoadBitmap(bitmap);
  label.m_crBack = 0xFFFFFFFF;
  label.m_crText = text;
  // Repaints the area under the label so its new background and text colour show.
  label.RedrawParentArea();
}

// Hides a window that exists and shows.
void HideShown(CWnd& wnd) {
  // Checking that the window exists first keeps the visibility query off a window that was never
  // created.
  if (Exists(wnd) && wnd.IsWindowVisible()) wnd.ShowWindow(SW_HIDE);
}

}  // namespace

void CTavrenPlayerDlg::InitControls() {
  g_cxVScroll = GetSystemMetrics(SM_CXVSCROLL);
  // Sizes the dialog before the panes and lists are created in it.
  ResizeToNormalWindow();
  // Both panes start with no size and only the first is visible; ReapplyView later shows and
  // places them for the chosen view.
  m_wndVideo1.Create(L"Video window1", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, CRect(0, 0, 0, 0), this, kPaneId);
  m_wndVideo2.Create(L"Video window2", WS_CHILD | SS_BLACKRECT, CRect(0, 0, 0, 0), this, kPaneId);
  m_wndMap.MoveWindow(0, 0, 0, 0, TRUE);
  // The player takes both pane handles, so both panes must exist before this call.
  m_player.Init(m_wndVideo1.GetSafeHwnd(), m_wndVideo2.GetSafeHwnd());

  // Each id's window object is its member, bound by DoDataExchange.
  std::vector<ButtonSkin> skins;
  // A missing id, or a window that is not a skin button, gives a null cast and is skipped.
  for (const MainButtonSkin& skin : MainButtonSkins())
    if (auto* button = dynamic_cast<COktSkinButton*>(GetDlgItem(skin.id)))
      skins.push_back({button, skin.faces, skin.tooltipKey});
  SkinButtons(skins);
  SkinNormalSliders(*this);
  // The mouse wheel is turned off on all four sliders.
  for (COktImageSlider* slider : {&m_sliderSeek, &m_sliderSpeed, &m_sliderVolume, &m_sliderBrightness})
    slider->m_bWheelEnabled = 0;
  SetLabel(m_lblElapsed, 293, RGB(0xA4, 0xA4, 0xA4));
  SetLabel(m_lblDuration, 294, RGB(0xA4, 0xA4, 0xA4));
  SetLabel(m_lblFileName, 312, RGB(0x92, 0x92, 0x92));
  m_lblFileName.SetWindowText(L"");

  InitFileList();

  InitVolume();
  // Speed runs from 1 to 9 and starts at 5, the middle; brightness runs from -150 to 150 and
  // starts at 0.
  m_sliderSpeed.SetRange(1, 9, FALSE);
  m_sliderSpeed.SetPos(5);
  m_sliderBrightness.SetRange(-150, 150, FALSE);
  m_sliderBrightness.SetPos(0);
}

// Rows are 20 pixels high because of this list's 20-pixel images; they live as long as the
// program, as the lists that use them may.
void CTavrenPlayerDlg::InitFileList() {
  static CImageList rowHeightImages;
  SetUpRecordingList(m_listFiles, CPoint(FILELIST_LEFT, FILELIST_TOP), FILELIST_SETUP_WIDTH, rowHeightImages);
}

// The normal window's size at its top-left corner as it stands, kept in m_rcNormalWindow.
void CTavrenPlayerDlg::ResizeToNormalWindow() {
  GetWindowRect(&m_rcNormalWindow);
  // Only the size changes; for example, a window whose top-left corner is at (100, 50) keeps that
  // corner and gets the normal width and height.
  m_rcNormalWindow.right = m_rcNormalWindow.left + NORMAL_WINDOW_WIDTH;
  m_rcNormalWindow.bottom = m_rcNormalWindow.top + NORMAL_WINDOW_HEIGHT;
  MoveWindow(&m_rcNormalWindow, TRUE);
}

// An unknown mode changes nothing; the result is always 0.
int CTavrenPlayerDlg::SetLayoutMode(int nMode) {
  switch (nMode) {
    case WINDOW_MODE_NORMAL: LayOutNormalWindow(); break;
    case WINDOW_MODE_FULL: LayOutFullWindow(); break;
    case LAYOUT_LARGE_MAP: LayOutLargeMap(); break;
    default: break;
  }
  return 0;
}

// Shows the panes for the current view and lets the graph place its video in them.
void CTavrenPlayerDlg::ReapplyView() {
  // With VIEW_NONE or any other value no button handler runs, and only the graph, if one is open,
  // redraws its video.
  switch (m_nViewChannel) {
    case VIEW_FRONT: OnBnClickedFront(); break;
    case VIEW_REAR: OnBnClickedRear(); break;
    case VIEW_BOTH: OnBnClickedAll(); break;
    default: break;
  }
  if (m_player.m_pGraph) m_player.m_pGraph->UpdateVideoWindows();
}

void CTavrenPlayerDlg::ShowFileList(int nCmdShow) {
  m_listFiles.ShowWindow(nCmdShow);
  // The list may have no skin scroll bar, or one not yet created; either is left alone.
  COktFileListVerticleScrollbar* bar = m_listFiles.GetSkinScrollBar();
  if (bar && Exists(*bar)) bar->ShowWindow(nCmdShow);
}

void CTavrenPlayerDlg::MoveControls(const std::vector<ControlPlace>& places) {
  // Ids with no control in the dialog are skipped.
  for (const ControlPlace& place : places)
    if (CWnd* control = GetDlgItem(place.id)) control->MoveWindow(&place.rect, TRUE);
}

void CTavrenPlayerDlg::ShowControls(std::initializer_list<int> ids, int nCmdShow) {
  for (int id : ids)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(nCmdShow);
}

void CTavrenPlayerDlg::LayOutNormalWindow() {
  m_nWindowMode = WINDOW_MODE_NORMAL;
  // The window goes back to its normal size before the controls are placed in it.
  ResizeToNormalWindow();
  ReapplyView();
  ShowFileList(SW_SHOWNORMAL);
  MoveControls(NormalLayout(m_nMapMode));
  SetSkinFaces(m_btnLargeMap, kLargeMapFaces);
  SkinNormalSliders(*this);
  ShowFileList(SW_SHOWNORMAL);
  // Each control NormalLayout places is shown again, undoing the hides of the full-window and
  // large-map layouts.
  for (const ControlPlace& place : NormalLayout(m_nMapMode)) ShowControls({place.id}, SW_SHOWNORMAL);
  // The map is placed after the controls, by map mode.
  PlaceMapWindow();
  RedrawSensorPanel();
}

// The window is not resized here; OnBnClickedExtend has already maximized it, so the client size
// read below is the full one.
void CTavrenPlayerDlg::LayOutFullWindow() {
  m_nWindowMode = WINDOW_MODE_FULL;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  ReapplyView();
  ShowFileList(SW_HIDE);
  // Placed from the right and bottom edges; in a 1920 by 1080 client it lands at (1826, 1044).
  m_btnInformation.MoveWindow(w - 94, h - 36, 37, 28, TRUE);
  ShowControls({IDC_BTN_MINIMIZE, IDC_BTN_CLOSE, IDC_BTN_FRONT, IDC_BTN_REAR, IDC_BTN_ALL, IDC_BTN_ROTATE,
                IDC_BTN_REVERSE, IDC_BTN_CAPTURE},
               SW_HIDE);
  // The extend button stays near the top-right corner; in a 1920-wide client it sits at x 1864.
  m_btnExtend.MoveWindow(w - 56, 7, 36, 22, TRUE);
  m_btnExtend.Invalidate(TRUE);
  ShowControls({IDC_BTN_SPLIT, IDC_BTN_FOLDER, IDC_BTN_CALENDAR, IDC_BTN_SAVE, IDC_BTN_DELETE, IDC_BTN_CHECKALL,
                IDC_BTN_FILE_ALL, IDC_BTN_FILE_NORMAL, IDC_BTN_FILE_EVENT, IDC_BTN_FILE_MOTION},
               SW_HIDE);
  MoveControls(FullWindowBottomRow(client.Size()));
  ShowControls({IDC_BTN_LARGEMAP, IDC_BTN_SHOWMAP, IDC_BTN_SPEEDICON, IDC_BTN_MUTE, IDC_BTN_BRIGHTNESSICON}, SW_HIDE);
  SetSliderFaces(m_sliderSeek, kSeekFaces);
  m_sliderSeek.Invalidate(TRUE);
  ShowControls({IDC_SLIDER_SPEED}, SW_HIDE);
  SetSliderFaces(m_sliderVolume, kFullWindowVolumeFaces);
  m_sliderVolume.Invalidate(TRUE);
  ShowControls({IDC_SLIDER_BRIGHTNESS, IDC_LBL_ELAPSED, IDC_LBL_DURATION, IDC_LBL_FILENAME}, SW_HIDE);
  // The map has no place in the full window and shrinks to nothing.
  m_wndMap.MoveWindow(0, 0, 0, 0, TRUE);
}

// m_nWindowMode is left as it was; only the controls and the map change.
void CTavrenPlayerDlg::LayOutLargeMap() {
  m_wndVideo1.ShowWindow(SW_HIDE);
  m_wndVideo2.ShowWindow(SW_HIDE);
  ShowFileList(SW_HIDE);
  m_btnInformation.MoveWindow(150, 12, 37, 28, TRUE);
  m_btnMinimize.MoveWindow(937, 12, 36, 28, TRUE);
  m_btnClose.MoveWindow(973, 12, 37, 28, TRUE);
  ShowControls({IDC_BTN_FRONT,      IDC_BTN_REAR,        IDC_BTN_ALL,      IDC_BTN_ROTATE,   IDC_BTN_REVERSE,
                IDC_BTN_CAPTURE,    IDC_BTN_EXTEND,      IDC_BTN_SPLIT,    IDC_BTN_FOLDER,   IDC_BTN_CALENDAR,
                IDC_BTN_SAVE,       IDC_BTN_DELETE,      IDC_BTN_CHECKALL, IDC_BTN_FILE_ALL, IDC_BTN_FILE_NORMAL,
                IDC_BTN_FILE_EVENT, IDC_BTN_FILE_MOTION, IDC_BTN_REWIND,   IDC_BTN_FORWARD,  IDC_BTN_PLAY,
                IDC_BTN_PREV,       IDC_BTN_NEXT},
               SW_HIDE);
  m_btnLargeMap.ShowWindow(SW_SHOWNORMAL);
  // The large-map button stays visible with the faces for shrinking the map back, and its tooltip
  // is cleared.
  SetSkinFaces(m_btnLargeMap, kReduceMapFaces);
  m_btnLargeMap.SetTooltipText(L"");
  m_btnLargeMap.MoveWindow(897, 12, 37, 28, TRUE);
  ShowControls(
      {IDC_BTN_SHOWMAP, IDC_BTN_SPEEDICON, IDC_BTN_MUTE, IDC_BTN_BRIGHTNESSICON, IDC_SLIDER_VOLUME, IDC_SLIDER_SEEK,
       IDC_SLIDER_SPEED, IDC_SLIDER_BRIGHTNESS, IDC_LBL_ELAPSED, IDC_LBL_DURATION, IDC_LBL_FILENAME},
      SW_HIDE);
  m_wndMap.MoveWindow(&kLargeMapRect, TRUE);
}

// The one place that puts the map window where the map mode wants it. Offline, the small
// map stays out of sight: its page could not load.
void CTavrenPlayerDlg::PlaceMapWindow() {
  if (m_nMapMode == MAP_MODE_SMALL) {
    DWORD flags = 0;
    if (InternetGetConnectedState(&flags, 0)) m_wndMap.MoveWindow(&kSmallMapRect, TRUE);
    else m_wndMap.MoveWindow(kOfflineMapAt.x, kOfflineMapAt.y, 0, 0, TRUE);
  } else if (m_nMapMode == MAP_MODE_LARGE) {
    m_wndMap.MoveWindow(&kLargeMapRect, TRUE);
  } else {
    // Any other map mode hides the map by giving it no size.
    m_wndMap.MoveWindow(0, 0, 0, 0, TRUE);
  }
}

void CTavrenPlayerDlg::OnBnClickedExtend() {
  if (m_nWindowMode == WINDOW_MODE_NORMAL) {
    // The mode is set to full before the maximize below, so the OnSize it causes sees full mode
    // and re-places the bars.
    GetWindowRect(&m_rcNormalWindow);
    ShowWindow(SW_HIDE);
    m_nWindowMode = WINDOW_MODE_FULL;
    // The bars and the file-list panel are hidden before the window grows, so none is left at an
    // old position.
    if (Exists(m_dlgControlPanel)) m_dlgControlPanel.ShowWindow(SW_HIDE);
    if (Exists(m_dlgControlTop)) m_dlgControlTop.ShowWindow(SW_HIDE);
    HideFileListPanel();
    ShowWindow(SW_MAXIMIZE);
  } else if (m_nWindowMode == WINDOW_MODE_FULL) {
    LeaveFullWindow();
  }
  // Both branches end here, so the layout always follows the new mode.
  SetLayoutMode(m_nWindowMode);
  Invalidate(TRUE);
}

// Back to the normal window's mode and show, with no bar or panel left over it; the
// caller lays the window out.
void CTavrenPlayerDlg::LeaveFullWindow() {
  // The pane is hidden until ReapplyView, called by the layout that follows, shows it again.
  m_wndVideo1.ShowWindow(SW_HIDE);
  // The mode becomes normal before the window is restored, so the OnSize this causes returns
  // early.
  m_nWindowMode = WINDOW_MODE_NORMAL;
  ShowWindow(SW_SHOWNORMAL);
  HideShown(m_dlgControlPanel);
  HideShown(m_dlgControlTop);
  HideFileListPanel();
}

// The file-list panel goes, and the control bar's button that opened it is released.
void CTavrenPlayerDlg::HideFileListPanel() {
  HideShown(m_dlgFileList);
  // The control bar's file-list button may not exist, and is only unchecked when it does.
  if (Exists(m_dlgControlPanel.m_btnFileList)) m_dlgControlPanel.m_btnFileList.SetCheck(BST_UNCHECKED);
}

void CTavrenPlayerDlg::OnMouseMove(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  // The top strip passes 1 and the bottom strip passes 0, so the bar beside the pointer is raised
  // last; anywhere else hides the bars.
  if (CRect(client.left, client.top, client.right, TOP_BAR_HEIGHT).PtInRect(point))
    ShowExtendedPanels(STRIP_SHOW_PANELS, 1);
  else if (CRect(client.left, client.bottom - CONTROL_BAR_HEIGHT, client.right, client.bottom).PtInRect(point))
    ShowExtendedPanels(STRIP_SHOW_PANELS, 0);
  else ShowExtendedPanels(STRIP_HIDE_PANELS, 1);
  // The message then goes on to its default handling.
  Default();
}

// Only the full window has strips; in the normal window (and over the large map) the
// pointer changes nothing.
void CTavrenPlayerDlg::ShowExtendedPanels(int nAction, int nFromTop) {
  if (m_nWindowMode != WINDOW_MODE_FULL) return;
  if (nAction != STRIP_SHOW_PANELS && nAction != STRIP_HIDE_PANELS) return;
  // m_nStripAction keeps the last action taken, so moves within the same kind of strip do nothing.
  // Moving from the top strip to the bottom one repeats "show" and changes nothing.
  if (m_nStripAction == nAction) return;
  m_nStripAction = nAction;
  // The dialog's own controls stay hidden under the floating bars, whichever action is taken.
  ShowFileList(SW_HIDE);
  ShowControls({IDC_BTN_MINIMIZE, IDC_BTN_CLOSE, IDC_BTN_INFORMATION, IDC_BTN_REWIND, IDC_BTN_FORWARD, IDC_BTN_PLAY,
                IDC_BTN_PREV, IDC_BTN_NEXT, IDC_BTN_ROTATE, IDC_BTN_CAPTURE},
               SW_HIDE);
  m_btnExtend.ShowWindow(nAction == STRIP_SHOW_PANELS ? SW_SHOWNORMAL : SW_HIDE);
  ShowControls(
      {IDC_BTN_CALENDAR, IDC_BTN_SAVE, IDC_BTN_DELETE, IDC_BTN_FILE_ALL, IDC_BTN_FILE_NORMAL, IDC_BTN_FILE_EVENT,
       IDC_BTN_FILE_MOTION, IDC_BTN_LARGEMAP, IDC_BTN_SHOWMAP, IDC_BTN_MUTE, IDC_SLIDER_SEEK, IDC_SLIDER_SPEED,
       IDC_SLIDER_VOLUME, IDC_SLIDER_BRIGHTNESS, IDC_LBL_ELAPSED, IDC_LBL_DURATION},
      SW_HIDE);
  // Hiding controls changes what covers the panes, so the graph redraws its video.
  if (m_player.m_pGraph) m_player.m_pGraph->UpdateVideoWindows();
  if (nAction == STRIP_HIDE_PANELS) {
    HideShown(m_dlgControlPanel);
    HideShown(m_dlgControlTop);
    if (Exists(m_dlgFileList) && m_dlgFileList.IsWindowVisible()) HideFileListPanel();
    return;
  }
  // Each bar is put at the top of the z-order, so the one shown second ends up above the other.
  if (nFromTop) {
    ShowControlBar();
    ShowTopBar();
  } else {
    ShowTopBar();
    ShowControlBar();
  }
}

void CTavrenPlayerDlg::ShowControlBar() {
  // A missing bar, or one already shown, is left as it stands.
  if (!Exists(m_dlgControlPanel) || m_dlgControlPanel.IsWindowVisible()) return;
  PlaceControlBar(SWP_SHOWWINDOW);
}

void CTavrenPlayerDlg::ShowTopBar() {
  if (!Exists(m_dlgControlTop) || m_dlgControlTop.IsWindowVisible()) return;
  PlaceTopBar(SWP_SHOWWINDOW);
}

// The bars stand on the window's bottom and top edges, as wide as the window; nShowFlag
// shows or hides them there.
void CTavrenPlayerDlg::PlaceControlBar(UINT nShowFlag) {
  CRect w;
  GetWindowRect(&w);
  // Uses screen coordinates from GetWindowRect; in a window whose bottom edge is at 1080, the
  // bar's top is at 1080 minus CONTROL_BAR_HEIGHT.
  m_dlgControlPanel.SetWindowPos(&CWnd::wndTop, w.left, w.bottom - CONTROL_BAR_HEIGHT, w.Width(), CONTROL_BAR_HEIGHT,
                                 nShowFlag);
  // The bar's own controls are laid out again for its new width.
  m_dlgControlPanel.RepositionControls();
}

void CTavrenPlayerDlg::PlaceTopBar(UINT nShowFlag) {
  CRect w;
  GetWindowRect(&w);
  m_dlgControlTop.SetWindowPos(&CWnd::wndTop, w.left, w.top, w.Width(), TOP_BAR_HEIGHT, nShowFlag);
  m_dlgControlTop.RepositionControls();
}

void CTavrenPlayerDlg::OnSize(UINT, int, int) {
  // Default runs first so the window already has its new size when the bars read it.
  Default();
  if (m_nWindowMode != WINDOW_MODE_FULL) return;
  if (Exists(m_dlgControlPanel)) {
    // After a size change in full mode the bars are hidden and moved to the new edges.
    m_dlgControlPanel.ShowWindow(SW_HIDE);
    PlaceControlBar(SWP_HIDEWINDOW);
  }
  if (Exists(m_dlgControlTop)) {
    m_dlgControlTop.ShowWindow(SW_HIDE);
    PlaceTopBar(SWP_HIDEWINDOW);
  }
}
