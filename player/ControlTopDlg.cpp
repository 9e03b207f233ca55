/*
 * Top bar of the full window: a white file-name label and six skinned buttons for view, flip and
 * leaving the full window. OnInitDialog skins the buttons and places the label. RepositionControls
 * sets the buttons in a row measured from the bar's right edge. Every click and the next and
 * previous accelerators go to the main dialog through ForwardToMainDialog; the bar keeps no
 * playback state of its own.
 */
#include "player/ControlTopDlg.h"

#include "player/PanelSupport.h"
#include "player/PlayerLayout.h"
#include "player/TavrenPlayerDlg.h"
#include "res/dialogs/PlayerTemplate.h"

namespace {

// Bitmap resource that OnEraseBkgnd stretches over the top TOP_BAR_HEIGHT rows.
constexpr UINT kBackground = 270;  // 1 x 40, stretched along the bar

}  // namespace

IMPLEMENT_DYNAMIC(CControlTopDlg, CPanelDlg)

BEGIN_MESSAGE_MAP(CControlTopDlg, CPanelDlg)
  ON_BN_CLICKED(IDC_TOP_REDUCE, OnBnClickedReduce)
  ON_BN_CLICKED(IDC_TOP_FRONT, OnBnClickedFront)
  ON_BN_CLICKED(IDC_TOP_REAR, OnBnClickedRear)
  ON_BN_CLICKED(IDC_TOP_ALL, OnBnClickedAll)
  ON_BN_CLICKED(IDC_TOP_ROTATE, OnBnClickedRotate)
  ON_BN_CLICKED(IDC_TOP_REVERSE, OnBnClickedReverse)
  ON_COMMAND(ID_ACCEL_NEXTFILE, OnNextFile)
  ON_COMMAND(ID_ACCEL_PREVFILE, OnBnClickedPrev)
END_MESSAGE_MAP()

CControlTopDlg::CControlTopDlg() : CPanelDlg((RegisterPanelTemplates(), IDD_CONTROL_TOP)) {}

CControlTopDlg::~CControlTopDlg() = default;

void CControlTopDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TOP_FILENAME, m_lblFileName);
  DDX_Control(pDX, IDC_TOP_REDUCE, m_btnReduce);
  DDX_Control(pDX, IDC_TOP_FRONT, m_btnFront);
  DDX_Control(pDX, IDC_TOP_REAR, m_btnRear);
  DDX_Control(pDX, IDC_TOP_ALL, m_btnAll);
  DDX_Control(pDX, IDC_TOP_ROTATE, m_btnRotate);
  DDX_Control(pDX, IDC_TOP_REVERSE, m_btnReverse);
}

BOOL CControlTopDlg::OnInitDialog() {
  CPanelDlg::OnInitDialog();
  // Not the main window's twins in looks: larger faces of the bar's own.
  SkinButtons({
      {&m_btnFront, {473, 475, 474, 472, 473}, L"PLAYERDLG_FRONT"},
      {&m_btnRear, {477, 479, 478, 476, 477}, L"PLAYERDLG_REAR"},
      {&m_btnAll, {481, 483, 482, 480, 481}, L"PLAYERDLG_ALL"},
      {&m_btnRotate, {485, 487, 486, 484, 485}, L"PLAYERDLG_FLIPVERTICAL"},
      {&m_btnReverse, {489, 491, 490, 488, 489}, L"PLAYERDLG_FLIPHORIZONTAL"},
      {&m_btnReduce, {285, 287, 286, 285, 285}, L"PLAYERDLG_REDUCE"},
  });
  // The label keeps this fixed place; RepositionControls never moves it. RedrawParentArea follows
  // the colour change, and the text starts empty until the main dialog fills it.
  m_lblFileName.MoveWindow(28, 11, 300, 15);
  m_lblFileName.m_crText = RGB(0xFF, 0xFF, 0xFF);
  m_lblFileName.RedrawParentArea();
  m_lblFileName.SetWindowText(L"");
  return TRUE;
}

// A row of the bar's own: its view and flip buttons are larger than the main window's twins,
// which the full window hides, and its leave button is larger than the extend button it covers.
BOOL CControlTopDlg::RepositionControls() {
  CRect client;
  GetClientRect(&client);
  const int W = client.Width();
  const struct {
    CWnd* control;
    int x, width;
  } places[] = {
      {&m_btnReduce, W - 56, 37}, {&m_btnReverse, W - 99, 37}, {&m_btnRotate, W - 142, 37},
      {&m_btnAll, W - 188, 40},   {&m_btnRear, W - 228, 40},   {&m_btnFront, W - 268, 40},
  };
  // x is measured back from the client width: with W 1280, the leave button spans 1224 to 1261 and
  // front spans 1012 to 1052, all 28 high at y 7.
  for (const auto& place : places) place.control->MoveWindow(place.x, 7, place.width, 28);
  return TRUE;
}

BOOL CControlTopDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  // Only the top TOP_BAR_HEIGHT rows are painted; the rest of the client area is left alone.
  DrawPanelBackground(pDC, kBackground, CRect(), CRect(0, 0, client.right, TOP_BAR_HEIGHT));
  return TRUE;
}

// Leaves the full window.
void CControlTopDlg::OnBnClickedReduce() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedExtend); }

void CControlTopDlg::OnBnClickedFront() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedFront); }

void CControlTopDlg::OnBnClickedRear() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedRear); }

void CControlTopDlg::OnBnClickedAll() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedAll); }

void CControlTopDlg::OnBnClickedRotate() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedRotate); }

void CControlTopDlg::OnBnClickedReverse() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedReverse); }

// The accelerator reaches the main dialog's next-file handler even while this bar has the focus.
void CControlTopDlg::OnNextFile() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedNext); }

void CControlTopDlg::OnBnClickedPrev() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedPrev); }
