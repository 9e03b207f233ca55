#include "player/ControlFileListDlg.h"

#include "player/FileListMirror.h"
#include "player/FileListPlacement.h"
#include "player/PanelSupport.h"
#include "player/PlayerLayout.h"
#include "player/RecordingColumns.h"
#include "player/TavrenPlayerDlg.h"
#include "res/dialogs/PlayerTemplate.h"

namespace {

int ActivatedRow(const NMHDR* pNMHDR) { return reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem; }

}  // namespace

IMPLEMENT_DYNAMIC(CControlFileListDlg, CPanelDlg)

BEGIN_MESSAGE_MAP(CControlFileListDlg, CPanelDlg)
  ON_BN_CLICKED(IDC_FILELIST_ALL, OnBnClickedFileAll)
  ON_BN_CLICKED(IDC_FILELIST_NORMAL, OnBnClickedFileNormal)
  ON_BN_CLICKED(IDC_FILELIST_EVENT, OnBnClickedFileEvent)
  ON_BN_CLICKED(IDC_FILELIST_MOTION, OnBnClickedFileMotion)
  ON_BN_CLICKED(IDC_FILELIST_CALENDAR, OnBnClickedCalendar)
  ON_BN_CLICKED(IDC_FILELIST_SAVE, OnBnClickedSave)
  ON_BN_CLICKED(IDC_FILELIST_DELETE, OnBnClickedDelete)
  ON_NOTIFY(NM_DBLCLK, IDC_FILELIST_LIST, OnNMDblclkFileList)
  ON_BN_CLICKED(IDC_FILELIST_FOLDER, OnBnClickedFolder)
  ON_NOTIFY(NM_CLICK, IDC_FILELIST_LIST, OnNMClickFileList)
  ON_BN_CLICKED(IDC_FILELIST_CHECKALL, OnBnClickedCheck)
  ON_COMMAND(ID_ACCEL_NEXTFILE, OnNextFile)
  ON_COMMAND(ID_ACCEL_PREVFILE, OnBnClickedPrev)
END_MESSAGE_MAP()

CControlFileListDlg::CControlFileListDlg() : CPanelDlg((RegisterPanelTemplates(), IDD_CONTROL_FILELIST)) {}

CControlFileListDlg::~CControlFileListDlg() = default;

void CControlFileListDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILELIST_LIST, m_listFiles);
  DDX_Control(pDX, IDC_FILELIST_FOLDER, m_btnFolder);
  DDX_Control(pDX, IDC_FILELIST_CALENDAR, m_btnCalendar);
  DDX_Control(pDX, IDC_FILELIST_SAVE, m_btnSave);
  DDX_Control(pDX, IDC_FILELIST_DELETE, m_btnDelete);
  DDX_Control(pDX, IDC_FILELIST_CHECKALL, m_btnCheckAll);
  DDX_Control(pDX, IDC_FILELIST_ALL, m_btnFileAll);
  DDX_Control(pDX, IDC_FILELIST_NORMAL, m_btnFileNormal);
  DDX_Control(pDX, IDC_FILELIST_EVENT, m_btnFileEvent);
  DDX_Control(pDX, IDC_FILELIST_MOTION, m_btnFileMotion);
}

BOOL CControlFileListDlg::OnInitDialog() {
  CPanelDlg::OnInitDialog();
  SkinButtons(TwinSkins());
  InitList();
  PlaceButtons();
  return TRUE;
}

// Set up as the main dialog's list, which holds the same rows.
void CControlFileListDlg::InitList() {
  SetUpRecordingList(m_listFiles, CPoint(PANEL_FILELIST_LEFT, PANEL_FILELIST_TOP), PANEL_FILELIST_SETUP_WIDTH,
                     m_rowHeightImages);
}

// Each button wears its main-window twin's faces and tooltip; the main window's check-all
// button has an empty tooltip, this one none at all.
std::vector<ButtonSkin> CControlFileListDlg::TwinSkins() {
  std::vector<ButtonSkin> skins;
  for (const Twin& twin : Twins()) {
    ButtonSkin skin = TwinSkin(*twin.button, twin.mainId);
    if (twin.button == &m_btnCheckAll) skin.tooltipKey = nullptr;
    skins.push_back(skin);
  }
  return skins;
}

// Each button stands at its main-window twin's normal place, seen from the panel's origin.
void CControlFileListDlg::PlaceButtons() {
  const std::vector<ControlPlace> normal = NormalLayout(MAP_MODE_NONE);
  for (const Twin& twin : Twins()) {
    CRect rect = PlaceOf(normal, twin.mainId);
    rect.OffsetRect(-FILELIST_PANEL_LEFT, -FILELIST_PANEL_TOP);
    twin.button->MoveWindow(&rect);
  }
}

// The buttons in set-up order, each with the id of its main-window twin.
std::vector<CControlFileListDlg::Twin> CControlFileListDlg::Twins() {
  return {
      {&m_btnFolder, IDC_BTN_FOLDER},
      {&m_btnCalendar, IDC_BTN_CALENDAR},
      {&m_btnSave, IDC_BTN_SAVE},
      {&m_btnDelete, IDC_BTN_DELETE},
      {&m_btnCheckAll, IDC_BTN_CHECKALL},
      {&m_btnFileAll, IDC_BTN_FILE_ALL},
      {&m_btnFileNormal, IDC_BTN_FILE_NORMAL},
      {&m_btnFileEvent, IDC_BTN_FILE_EVENT},
      {&m_btnFileMotion, IDC_BTN_FILE_MOTION},
  };
}

BOOL CControlFileListDlg::OnEraseBkgnd(CDC* pDC) {
  DrawPanelBackground(
      pDC, IDB_MAIN_BACKGROUND,
      CRect(CPoint(FILELIST_PANEL_LEFT, FILELIST_PANEL_TOP), CSize(FILELIST_PANEL_WIDTH, FILELIST_PANEL_HEIGHT)),
      CRect(0, 0, FILELIST_PANEL_WIDTH, FILELIST_PANEL_HEIGHT));
  return TRUE;
}

void CControlFileListDlg::OnBnClickedFileAll() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedFileAll); }

void CControlFileListDlg::OnBnClickedFileNormal() {
  ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedFileNormal);
}

void CControlFileListDlg::OnBnClickedFileEvent() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedFileEvent); }

void CControlFileListDlg::OnBnClickedFileMotion() {
  ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedFileMotion);
}

void CControlFileListDlg::OnBnClickedCalendar() {
  ForwardCheck(m_btnCalendar, &CTavrenPlayerDlg::m_btnCalendar, &CTavrenPlayerDlg::OnBnClickedCalendar);
}

void CControlFileListDlg::OnBnClickedSave() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedSave); }

void CControlFileListDlg::OnBnClickedDelete() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedDelete); }

// Opens the recording of the same row of the main list, which then selects that row.
void CControlFileListDlg::OnNMDblclkFileList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  if (CTavrenPlayerDlg* pMain = PanelMainDialog(this)) pMain->OpenRowAndPlay(ActivatedRow(pNMHDR), &pMain->m_listFiles);
}

void CControlFileListDlg::OnBnClickedFolder() {
  ForwardCheck(m_btnFolder, &CTavrenPlayerDlg::m_btnFolder, &CTavrenPlayerDlg::OnBnClickedFolder);
}

// A check toggled here reaches the main list's twin cell, from which copy and delete read
// the checked rows; the row becomes the main list's selection.
void CControlFileListDlg::OnNMClickFileList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  if (CTavrenPlayerDlg* pMain = PanelMainDialog(this))
    MirrorRowClick(m_listFiles, pMain->m_listFiles, ActivatedRow(pNMHDR));
}

void CControlFileListDlg::OnBnClickedCheck() {
  ForwardCheck(m_btnCheckAll, &CTavrenPlayerDlg::m_btnCheckAll, &CTavrenPlayerDlg::OnBnClickedCheckAll);
}

// The main dialog's handler reads its own twin box, so it gets this box's new state first.
void CControlFileListDlg::ForwardCheck(const CButton& own, COktSkinButton CTavrenPlayerDlg::*twin,
                                       MainDialogHandler handler) {
  CTavrenPlayerDlg* pMain = PanelMainDialog(this);
  if (!pMain) return;
  (pMain->*twin).SetCheck(own.GetCheck() == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED);
  (pMain->*handler)();
}

void CControlFileListDlg::OnNextFile() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedNext); }

void CControlFileListDlg::OnBnClickedPrev() { ForwardToMainDialog(this, &CTavrenPlayerDlg::OnBnClickedPrev); }
