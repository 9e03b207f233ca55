/*
 * Init binds a cell to its list window, the list's enabled flag and its text, and gives it a
 * normal and a bold font made on the first Init and shared by all cells.
 */
#include "skin/CellCtrl.h"

#include <cwchar>

namespace {

void CreateCellFont(CFont& font, LONG weight) {
  LOGFONT lf{};
  lf.lfHeight = -11;
  lf.lfWeight = weight;
  std::wcscpy(lf.lfFaceName, L"MS Sans Serif");
  font.CreateFontIndirect(&lf);
}

// Kept to the program's end: cells may outlive any window.
struct CellFonts {
  CellFonts() {
    CreateCellFont(normal, FW_NORMAL);
    CreateCellFont(bold, 700);
  }
  CFont normal;
  CFont bold;
};

}  // namespace

CCellCtrl::~CCellCtrl() = default;

void CCellCtrl::Init(HWND hwndList, BOOL* pListEnabled, const CString& strText) {
  m_hwndList = hwndList;
  m_pListEnabled = pListEnabled;
  m_strText = strText;
  static CellFonts fonts;
  m_pFont = &fonts.normal;
  m_pBoldFont = &fonts.bold;
}
