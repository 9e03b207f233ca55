/*
 * Shows the card's total and free space, the space taken by each recording type and the program's
 * version in a fixed-size skinned window. OnInitDialog creates every label from kLabels and fills
 * the figures. It then moves each language-dependent label to the span its language's column gives
 * in kLanguagePlaces, while the title and headings keep one place from kFixedPlaces. Labels are
 * found again by id through GetDlgItem, so they must exist before either placement runs. Space
 * figures come from the volume root of the card path, and per-type sizes from a recursive walk of
 * each recording folder.
 */
#include "dialogs/InformationDlg.h"

#include <charconv>
#include <iterator>

#include "app/LangStringTable.h"
#include "app/UiLanguage.h"
#include "card/CardFolders.h"
#include "card/RecordingRow.h"
#include "platform/base/FileFind.h"
#include "platform/gdi/BitmapDC.h"
#include "platform/shell/Drives.h"
#include "platform/win/DataExchange.h"
#include "platform/win/WindowStyles.h"
#include "res/dialogs/CardTemplates.h"

IMPLEMENT_DYNAMIC(CInformationDlg, CDialog)

BEGIN_MESSAGE_MAP(CInformationDlg, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_NCHITTEST()
  ON_BN_CLICKED(IDC_BTN_INFO_CLOSE, OnBnClickedClose)
END_MESSAGE_MAP()

namespace {

// The window is shorter than the background bitmap, so only the bitmap's top kHeight rows show.
constexpr int kWidth = 338;
constexpr int kHeight = 308;
constexpr UINT kBackgroundBitmap = 493;
constexpr int kBackgroundWidth = 338;
constexpr int kBackgroundHeight = 412;
constexpr COLORREF kValueText = 0x1AB7EF;
constexpr COLORREF kValueBack = 0x1E1E1E;
constexpr COLORREF kHeadingText = 0xD3D3D3;

enum class LabelKind { Title, Heading, Caption, Value };

// key names the table entry for the label's text. label is a pointer to member, so one loop can
// create every field.
struct LabelSpec {
  UINT id;
  LabelKind kind;
  LPCWSTR key;  // null for the space figures
  COktStaticTrans CInformationDlg::*label;
};

// In the order they are made.
const LabelSpec kLabels[] = {
    {IDC_INFO_TITLE, LabelKind::Title, L"INFODLG_INFORMATION", &CInformationDlg::m_staticTitle},
    {IDC_INFO_MEMORY, LabelKind::Heading, L"INFODLG_MEMORY_INFORMATION", &CInformationDlg::m_staticMemory},
    {IDC_INFO_TOTAL_CAPTION, LabelKind::Caption, L"INFODLG_TOTAL_SPACE", &CInformationDlg::m_staticTotalCaption},
    {IDC_INFO_TOTAL, LabelKind::Value, nullptr, &CInformationDlg::m_staticTotal},
    {IDC_INFO_FREE_CAPTION, LabelKind::Caption, L"INFODLG_FREE_SPACE", &CInformationDlg::m_staticFreeCaption},
    {IDC_INFO_FREE, LabelKind::Value, nullptr, &CInformationDlg::m_staticFree},
    {IDC_INFO_USED_CAPTION, LabelKind::Caption, L"INFODLG_USED_SPACE", &CInformationDlg::m_staticUsedCaption},
    {IDC_INFO_NORMAL_CAPTION, LabelKind::Caption, L"INFODLG_NORMAL", &CInformationDlg::m_staticNormalCaption},
    {IDC_INFO_NORMAL, LabelKind::Value, nullptr, &CInformationDlg::m_staticNormal},
    {IDC_INFO_EVENT_CAPTION, LabelKind::Caption, L"INFODLG_EVENT", &CInformationDlg::m_staticEventCaption},
    {IDC_INFO_EVENT, LabelKind::Value, nullptr, &CInformationDlg::m_staticEvent},
    {IDC_INFO_MOTION_CAPTION, LabelKind::Caption, L"INFODLG_MOTION", &CInformationDlg::m_staticMotionCaption},
    {IDC_INFO_MOTION, LabelKind::Value, nullptr, &CInformationDlg::m_staticMotion},
    {IDC_INFO_VERSION_HEADING, LabelKind::Heading, L"INFODLG_VERSION_INFORMATION",
     &CInformationDlg::m_staticVersionHeading},
    {IDC_INFO_VERSION_CAPTION, LabelKind::Caption, L"INFODLG_KELVANE_VERSION",
     &CInformationDlg::m_staticVersionCaption},
    {IDC_INFO_VERSION, LabelKind::Value, nullptr, &CInformationDlg::m_staticVersion},
};

struct FixedPlace {
  UINT id;
  CRect rect;
};

// Character cell heights of the labels' fonts, in pixels. Each label is as tall as its
// font's cell, so that no descender falls below it.
constexpr int kLabelFontHeight = 16;
constexpr int kHeadingFontHeight = 17;

// The title and the two headings sit at the same place in every language.
const FixedPlace kFixedPlaces[] = {
    {IDC_INFO_TITLE, CRect(CPoint(14, 6), CSize(200, kHeadingFontHeight))},
    {IDC_INFO_MEMORY, CRect(CPoint(24, 38), CSize(200, kHeadingFontHeight))},
    {IDC_INFO_VERSION_HEADING, CRect(CPoint(24, 225), CSize(270, kHeadingFontHeight))},
};

struct Span {
  int x;
  int width;
};

// Korean, English, Japanese, Russian.
struct LanguagePlace {
  UINT id;
  int y;
  // Indexed by LanguageColumn's result.
  Span spans[4];
};

// Each entry moves its label to (span.x, y) with span.width and kLabelFontHeight. For English,
// IDC_INFO_TOTAL lands at x 143, y 66, 60 wide, just past its caption's 26 + 115 = 141. A caption
// and its value share y, and the per-type rows start at x 37, indented under the used-space
// caption at 26.
const LanguagePlace kLanguagePlaces[] = {
    {IDC_INFO_TOTAL_CAPTION, 66, {{26, 140}, {26, 115}, {26, 55}, {26, 136}}},
    {IDC_INFO_TOTAL, 66, {{90, 60}, {143, 60}, {84, 60}, {164, 60}}},
    {IDC_INFO_FREE_CAPTION, 86, {{26, 131}, {26, 110}, {26, 80}, {26, 65}}},
    {IDC_INFO_FREE, 86, {{130, 60}, {139, 60}, {108, 60}, {92, 60}}},
    {IDC_INFO_USED_CAPTION, 106, {{26, 150}, {26, 110}, {26, 150}, {26, 150}}},
    {IDC_INFO_NORMAL_CAPTION, 126, {{37, 110}, {37, 50}, {37, 33}, {37, 56}}},
    {IDC_INFO_NORMAL, 126, {{73, 60}, {87, 60}, {71, 60}, {94, 60}}},
    {IDC_INFO_EVENT_CAPTION, 146, {{37, 61}, {37, 40}, {37, 55}, {37, 58}}},
    {IDC_INFO_EVENT, 146, {{85, 60}, {76, 60}, {95, 60}, {96, 60}}},
    {IDC_INFO_MOTION_CAPTION, 166, {{37, 150}, {37, 50}, {37, 68}, {37, 65}}},
    {IDC_INFO_MOTION, 166, {{73, 100}, {86, 100}, {107, 100}, {103, 100}}},
    {IDC_INFO_VERSION_CAPTION, 252, {{26, 190}, {26, 120}, {26, 135}, {26, 160}}},
    {IDC_INFO_VERSION, 252, {{132, 60}, {146, 60}, {162, 60}, {188, 60}}},
};

// Column of the language table; English for a language without a column.
int LanguageColumn(WORD langID) {
  // Any language other than the three listed, English included, maps to column 1.
  switch (langID) {
    case LANG_ID_KOREAN: return 0;
    case LANG_ID_JAPANESE: return 2;
    case LANG_ID_RUSSIAN: return 3;
    default: return 1;
  }
}

// Captions keep CreateInfoLabel's weight 400 and 16-pixel height. Title and Heading differ only in
// text colour. Value labels drop their background bitmap and use a solid back colour instead.
void SetLook(COktStaticTrans& label, LabelKind kind) {
  switch (kind) {
    case LabelKind::Title:
    case LabelKind::Heading:
      label.m_crText = kind == LabelKind::Title ? kValueText : kHeadingText;
      label.RedrawParentArea();
      label.SetFontWeight(700);
      label.SetFontHeight(kHeadingFontHeight);
      break;
    case LabelKind::Value:
      label.m_crText = kValueText;
      label.RedrawParentArea();
      label.m_bmpBack.DeleteObject();
      label.m_crBack = kValueBack;
      label.RedrawParentArea();
      break;
    case LabelKind::Caption: break;
  }
}

// Adds up the KB of recordings whose names carry the type's code, under root with the type's
// folder name appended directly.
ULONGLONG TypeSizeKB(const CString& root, const RecordingType& type) {
  return CInformationDlg::GetRecordSizeKB(root + type.folder, type.code);
}

}  // namespace

// The comma operator runs RegisterCardTemplates before the base CDialog is constructed with
// IDD_INFORMATION.
CInformationDlg::CInformationDlg(CWnd* pParent, const CString& strCardPath)
    : CDialog((RegisterCardTemplates(), IDD_INFORMATION), pParent), m_strCardPath(strCardPath) {}

CInformationDlg::~CInformationDlg() = default;

void CInformationDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BTN_INFO_CLOSE, m_btnClose);
}

BOOL CInformationDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_btnClose, so it must come before the
  // button calls below.
  CDialog::OnInitDialog();
  MoveWindow(0, 0, kWidth, kHeight);
  CenterWindow();

  CLangStringTable table;
  m_btnClose.MoveWindow(307, 4, 28, 22);
  m_btnClose.SetBitmaps(494, 496, 495, 494, 494);
  m_btnClose.SetWindowText(L"");
  m_btnClose.SetTooltipText(table.GetString(L"INFODLG_CLOSE"));

  // Order matters: ShowSpace and SetValue write into labels that CreateLabels makes, and
  // ArrangeForLanguage looks them up by id.
  CreateLabels();
  ShowSpace();
  SetValue(m_staticVersion, table.GetString(L"PLAYERDLG_VERSION"));
  ArrangeForLanguage();
  return TRUE;
}

void CInformationDlg::CreateLabels() {
  CLangStringTable table;
  for (const LabelSpec& spec : kLabels) {
    COktStaticTrans& label = this->*spec.label;
    // Value labels, which have a null key, start with empty text until ShowSpace or the version
    // line sets it.
    CreateInfoLabel(spec.key ? table.GetString(spec.key) : CString(), spec.id, this, label);
    SetLook(label, spec.kind);
  }
  // Runs after the loop so GetDlgItem finds every created label.
  for (const FixedPlace& place : kFixedPlaces) GetDlgItem(static_cast<int>(place.id))->MoveWindow(&place.rect);
}

void CInformationDlg::CreateInfoLabel(const CString& strText, UINT nID, CWnd* pParent, COktStaticTrans& label) {
  // Created with a zero rectangle; CreateLabels or ArrangeForLanguage gives each label its place
  // later.
  label.Create(strText, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, nID);
  label.SetFontWeight(400);
  label.SetFontHeight(kLabelFontHeight);
  label.ShowWindow(SW_SHOW);
}

// The figures stay "" without a card; a failed space query shows 0.
void CInformationDlg::ShowSpace() {
  CString root = CardDriveRoot(m_strCardPath);
  if (root.IsEmpty()) return;
  ULARGE_INTEGER freeToCaller{}, total{};
  ULONGLONG totalMB = 0, freeMB = 0;
  if (GetDiskFreeSpaceExW(root, &freeToCaller, &total, nullptr)) {
    // The >> 20 floors bytes to MB. For example, 31,914,983,424 bytes give 30,436 MB, shown as
    // 29.7 GB after the / 1024.0 below.
    totalMB = total.QuadPart >> 20;
    // freeToCaller is the space available to the calling user, which can be less than the volume's
    // free space under quotas.
    freeMB = freeToCaller.QuadPart >> 20;
  }
  ULONGLONG normalKB = TypeSizeKB(root, kNormalRecordings);
  ULONGLONG eventKB = TypeSizeKB(root, kEventRecordings);
  ULONGLONG motionKB = TypeSizeKB(root, kMotionRecordings);
  SetValue(m_staticTotal, InfoSpaceText(totalMB / 1024.0));
  SetValue(m_staticFree, InfoSpaceText(freeMB / 1024.0));
  // Type sizes are in KB, so two divisions give GB: 1,572,864 KB shows as 1.5 GB.
  SetValue(m_staticNormal, InfoSpaceText(normalKB / 1024.0 / 1024.0));
  SetValue(m_staticEvent, InfoSpaceText(eventKB / 1024.0 / 1024.0));
  SetValue(m_staticMotion, InfoSpaceText(motionKB / 1024.0 / 1024.0));
}

void CInformationDlg::SetValue(COktStaticTrans& label, const CString& strText) {
  label.SetWindowText(strText);
  label.Invalidate();
  // UpdateWindow paints at once instead of waiting for the message loop.
  label.UpdateWindow();
}

void CInformationDlg::ArrangeForLanguage() {
  WORD langID = LANG_ID_ENGLISH;
  // langID keeps its English default unless GetUiLanguage changes it.
  GetUiLanguage(langID);
  int column = LanguageColumn(langID);
  for (const LanguagePlace& place : kLanguagePlaces) {
    const Span& span = place.spans[column];
    GetDlgItem(static_cast<int>(place.id))->MoveWindow(span.x, place.y, span.width, kLabelFontHeight);
  }
}

BOOL CInformationDlg::OnEraseBkgnd(CDC* pDC) {
  CBitmap background;
  const CRect whole(0, 0, kBackgroundWidth, kBackgroundHeight);
  // A failed load leaves the area unpainted. TRUE is still returned, so the default erase does not
  // run.
  if (background.LoadBitmap(kBackgroundBitmap)) BlitBitmap(pDC, whole, background, whole);
  return TRUE;
}

// Everything but the buttons drags the window.
LRESULT CInformationDlg::OnNcHitTest(CPoint point) {
  LRESULT hit = CDialog::OnNcHitTest(point);
  return hit == HTCLIENT ? HTCAPTION : hit;
}

void CInformationDlg::OnBnClickedClose() { OnCancel(); }

ULONGLONG CInformationDlg::GetRecordSizeKB(const CString& strFolder, const CString& strCode) {
  ULONGLONG total = 0;
  CFileFind finder;
  BOOL more = finder.FindFile(RecordingSearchPattern(strFolder));
  while (more) {
    // FindNextFile is called before the entry is read. It returns FALSE for the last entry but
    // still makes that entry current, so the loop handles it and then stops.
    more = finder.FindNextFile();
    if (finder.IsDots()) continue;
    if (finder.IsDirectory()) {
      // A link may lead back up the tree.
      if (!finder.MatchesMask(FILE_ATTRIBUTE_REPARSE_POINT)) total += GetRecordSizeKB(finder.GetFilePath(), strCode);
      continue;
    }
    // Each file's size is floored to KB on its own: a 2048-byte file adds 2, a 1500-byte one adds
    // 1 and one under 1024 bytes adds 0.
    if (IsRecordingFile(finder.GetFileName(), finder.GetLength(), false, strCode, false, CTime()))
      total += finder.GetLength() >> 10;
  }
  return total;
}

CString CardDriveRoot(const CString& strCardPath) {
  WCHAR root[MAX_PATH] = {};
  // Returns empty for an empty path or a failed lookup, and ShowSpace then leaves the figures
  // blank.
  if (strCardPath.IsEmpty() || !GetVolumePathNameW(strCardPath, root, MAX_PATH)) return CString();
  return CString(root);
}

CString InfoSpaceText(double gigabytes) {
  // to_chars keeps "." whatever the locale's decimal point is.
  char digits[64];
  // Writes one decimal in fixed notation, so 29.72 becomes "29.7". The 64 chars hold even the
  // largest float: 39 digits plus ".0".
  auto result =
      std::to_chars(std::begin(digits), std::end(digits), static_cast<float>(gigabytes), std::chars_format::fixed, 1);
  // The digits are ASCII, so reading them as UTF-8 is exact.
  CString text = CString::FromUtf8(std::string(digits, result.ptr));
  return text + L" GB";
}
