// The recording list's cells: the message map, placing and removing cells, shifting their
// keys, and handing the list's messages to the current cell.
#include "skin/ConfigListCtrl.h"

#include <cwchar>

#include "skin/OktFileListVerticleScrollbar.h"

IMPLEMENT_DYNAMIC(CConfigListCtrl, CMFCListCtrl)

BEGIN_MESSAGE_MAP(CConfigListCtrl, CMFCListCtrl)
  ON_WM_CHAR()
  ON_WM_HSCROLL()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_KILLFOCUS()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_RBUTTONDOWN()
  ON_WM_SETFOCUS()
  ON_WM_VSCROLL()
  ON_MESSAGE(WM_CELL_VALUECHANGED, OnCellValueChanged)
  ON_WM_MEASUREITEM_REFLECT()
  ON_WM_THEMECHANGED()
  ON_WM_ENABLE()
  ON_WM_LBUTTONUP()
  ON_WM_TIMER()
  ON_WM_PAINT()
  ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
  ON_WM_ERASEBKGND()
  ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

namespace {

void ThemeChangedCellProc(CELLKEY, CCellCtrl* pCell) { pCell->OnThemeChanged(); }

}  // namespace

// A positive lfHeight asks for a character-cell height of 12 units.
CConfigListCtrl::CConfigListCtrl() {
  LOGFONT lf{};
  lf.lfHeight = 12;
  lf.lfWidth = 0;
  lf.lfWeight = FW_NORMAL;
  std::wcscpy(lf.lfFaceName, L"돋움체");
  m_font.CreateFontIndirect(&lf);
}

// The cells go first, then the scroll bar.
CConfigListCtrl::~CConfigListCtrl() {
  // m_pCurCell only borrows from m_cells, so it is cleared before the map deletes the cells.
  m_pCurCell = nullptr;
  m_cells.RemoveAll();
  m_pScrollBar.reset();
}

CCellCtrl* CConfigListCtrl::CellAt(CELLKEY key) const {
  CCellCtrl* cell = nullptr;
  return m_cells.Lookup(key, cell) ? cell : nullptr;
}

// Cells are visited in ascending key order, row by row.
void CConfigListCtrl::ForEachCell(void (*pfnCallback)(CELLKEY, CCellCtrl*)) {
  m_cells.ForEach([pfnCallback](CELLKEY key, CCellCtrl* cell) { pfnCallback(key, cell); });
}

void CConfigListCtrl::ShiftCellColumns(int nColumn) { m_cells.ShiftColumnsRight(nColumn); }

void CConfigListCtrl::ShiftTabOrderColumns(int nColumn) { m_tabOrder.ShiftColumnsRight(nColumn); }

// Rows move with their cells; so does the current cell. Cells still left in a row that
// goes away are deleted rather than landing on the row above.
void CConfigListCtrl::ShiftCellRows(int nRow, BOOL bUp) {
  // With bUp FALSE the cells of nRow are deleted and every later row's key drops by one: row 3's
  // cells become row 2's.
  if (!bUp)
    for (CELLKEY key : m_cells.KeysOfRow(nRow)) RemoveCell(nRow, CellKeyColumn(key));
  m_cells.ShiftRows(nRow, bUp ? 1 : -1);
  // When rows close up, a current cell in nRow itself was already cleared by RemoveCell, so only a
  // current row after it moves.
  if (m_nCurRow >= nRow && m_pCurCell) m_nCurRow += bUp ? 1 : -1;
}

void CConfigListCtrl::ShiftTabOrderRows(int nRow, BOOL bUp) {
  if (!bUp)
    for (CELLKEY key : m_tabOrder.KeysOfRow(nRow)) m_tabOrder.RemoveKey(key);
  m_tabOrder.ShiftRows(nRow, bUp ? 1 : -1);
}

// Always column CHECK_COLUMN: a cell already there is removed, the map takes ownership, and the
// text the cell holds after Init goes into the list item. FALSE for a negative row or a null cell.
BOOL CConfigListCtrl::SetCellCtrl(int nRow, std::unique_ptr<CCellCtrl> pCell) {
  if (nRow < 0 || !pCell) return FALSE;
  RemoveCell(nRow, CHECK_COLUMN);
  const CELLKEY key = CellKey(nRow, CHECK_COLUMN);
  CCellCtrl* cell = pCell.get();
  m_cells.SetAt(key, std::move(pCell));
  m_tabOrder.SetAt(key, true);
  cell->Init(m_hWnd, &m_bEnabled, CString());
  return SetItemText(nRow, CHECK_COLUMN, cell->GetText());
}

// Nothing happens for a negative row or column or a key with no cell.
void CConfigListCtrl::RemoveCell(int nRow, int nColumn) {
  if (nRow < 0 || nColumn < 0) return;
  const CELLKEY key = CellKey(nRow, nColumn);
  // Take moves ownership out of the map, so the cell is deleted here, after being deactivated if
  // it was current.
  std::unique_ptr<CCellCtrl> cell = m_cells.Take(key);
  if (!cell) return;
  if (cell.get() == m_pCurCell) {
    m_nCurRow = m_nCurCol = -1;
    cell->Deactivate();
    m_pCurCell = nullptr;
  }
  cell.reset();
  m_tabOrder.RemoveKey(key);
}

// Removes the top row's cells in every header column, then moves all others up a row; with row 0
// the map only changes its row offset, so emptying from the top stays linear.
void CConfigListCtrl::DeleteRowCells() {
  const int columns = ColumnCount();
  for (int column = 0; column < columns; ++column) RemoveCell(0, column);
  ShiftCellRows(0, FALSE);
  ShiftTabOrderRows(0, FALSE);
  if (m_hWnd) Invalidate(TRUE);
}

// Every key holding pCell gets the text; the scan visits every cell.
void CConfigListCtrl::SetCellText(CCellCtrl* pCell, const CString& strText) {
  m_cells.ForEach([&](CELLKEY key, CCellCtrl* cell) {
    if (cell == pCell) SetItemText(CellKeyRow(key), CellKeyColumn(key), strText);
  });
}

// -1 when no row is selected.
int CConfigListCtrl::GetFirstSelectedItem() {
  const int count = GetItemCount();
  for (int row = 0; row < count; ++row)
    if (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) return row;
  return -1;
}

void CConfigListCtrl::DeselectAll() {
  const int count = GetItemCount();
  for (int row = 0; row < count; ++row) SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

int CConfigListCtrl::ColumnCount() const {
  CHeaderCtrl* header = GetHeaderCtrl();
  return header ? header->GetItemCount() : 0;
}

// Only forgets the current cell; it is not deactivated.
void CConfigListCtrl::ClearCurrent() {
  m_nCurRow = m_nCurCol = -1;
  m_pCurCell = nullptr;
}

void CConfigListCtrl::WriteCurrentText() {
  if (HasCurrent()) SetItemText(m_nCurRow, m_nCurCol, m_pCurCell->GetText());
}

// The cell is found by the current row and column, not through m_pCurCell.
void CConfigListCtrl::RefreshCurrentCell() {
  if (m_nCurRow < 0 || m_nCurCol < 0) return;
  CCellCtrl* cell = CellAt(CellKey(m_nCurRow, m_nCurCol));
  if (!cell) return;
  InvalidateRect(cell->GetRect(), TRUE);
  SetItemText(m_nCurRow, m_nCurCol, cell->GetText());
}

// Read before subclassing, as cells see the list's enabled state through a pointer to this flag.
void CConfigListCtrl::PreSubclassWindow() {
  m_bEnabled = IsWindowEnabled();
  CMFCListCtrl::PreSubclassWindow();
}

// A current cell returning FALSE consumes the command. Without one, a command whose lParam is 0,
// from a menu or accelerator rather than a control, is dropped.
BOOL CConfigListCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HasCurrent()) {
    if (!m_pCurCell->OnCommand(wParam, lParam)) return TRUE;
  } else if (lParam == 0) {
    return TRUE;
  }
  return CMFCListCtrl::OnCommand(wParam, lParam);
}

// Without a current cell the character is dropped, not passed on.
void CConfigListCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!HasCurrent()) return;
  m_pCurCell->OnChar(nChar, nRepCnt, nFlags);
  RefreshCurrentCell();
  WriteCurrentText();
}

void CConfigListCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (HasCurrent()) m_pCurCell->OnHScroll(nSBCode, nPos, pScrollBar);
  CMFCListCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
}

// With a current cell the list's own key handling does not run.
void CConfigListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!HasCurrent()) {
    Default();
    return;
  }
  m_pCurCell->OnKeyDown(nChar, nRepCnt, nFlags);
  RefreshCurrentCell();
}

// A current cell returning FALSE keeps the message from the list; the wheel, right-button,
// vertical-scroll, button-up and timer handlers follow the same rule.
void CConfigListCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (HasCurrent() && !m_pCurCell->OnKeyUp(nChar, nRepCnt, nFlags)) return;
  Default();
}

void CConfigListCtrl::OnKillFocus(CWnd* pNewWnd) {
  Default();
  // The cell is refreshed before ClearCurrent, since RefreshCurrentCell finds it by the current
  // row and column.
  if (HasCurrent()) {
    CCellCtrl* cell = m_pCurCell;
    cell->Deactivate();
    cell->OnKillFocus(pNewWnd);
    RefreshCurrentCell();
    ClearCurrent();
  }
  if (m_bCaret) {
    DestroyCaret();
    m_bCaret = FALSE;
  }
}

void CConfigListCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  LVHITTESTINFO hit;
  hit.pt = point;
  SubItemHitTest(&hit);
  // A point below the last row or right of the last column hits no row: never a key.
  CCellCtrl* cell = hit.iItem >= 0 && hit.iSubItem >= 0 ? CellAt(CellKey(hit.iItem, hit.iSubItem)) : nullptr;
  // A click on no cell or a disabled one deactivates the current cell and leaves the click to the
  // list.
  if (!cell || (cell->GetStyle() & CELL_DISABLED)) {
    CCellCtrl* previous = m_pCurCell;
    m_nCurRow = m_nCurCol = -1;
    if (previous) previous->Deactivate();
    m_pCurCell = nullptr;
    Default();
    return;
  }
  m_nCurRow = hit.iItem;
  m_nCurCol = hit.iSubItem;
  // Clicking the current cell again does not deactivate it.
  if (m_pCurCell && m_pCurCell != cell) m_pCurCell->Deactivate();
  m_pCurCell = cell;
  CRect label;
  GetSubItemRect(m_nCurRow, m_nCurCol, LVIR_LABEL, label);
  cell->SetRect(&label);
  SetFocus();
  const BOOL goOn = cell->OnLButtonDown(nFlags, point.x, point.y);
  // Focus is read after the cell has handled the click, so the window focused then gets focus back
  // if the list's default handling moves it.
  HWND focus = ::GetFocus();
  WriteCurrentText();
  cell->OnAfterActivate(nFlags, point.x, point.y);
  // The list view selects the row and tells the parent, which sees the cell's new text.
  if (goOn) Default();
  if (focus && ::IsWindow(focus) && ::GetFocus() != focus) ::SetFocus(focus);
}

void CConfigListCtrl::OnMouseMove(UINT, CPoint) { Default(); }

BOOL CConfigListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (HasCurrent() && !m_pCurCell->OnMouseWheel(nFlags, zDelta, pt.x, pt.y)) return TRUE;
  return static_cast<BOOL>(Default());
}

void CConfigListCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  if (HasCurrent() && !m_pCurCell->OnRButtonDown(nFlags, point.x, point.y)) return;
  Default();
}

// The caret is made once per focus, 1 pixel wide, and destroyed in OnKillFocus.
void CConfigListCtrl::OnSetFocus(CWnd* pOldWnd) {
  Default();
  if (!m_bCaret) {
    const int height =
        GetSystemMetrics(SM_CYVTHUMB) + 2 * (GetSystemMetrics(SM_CYEDGE) - GetSystemMetrics(SM_CYDLGFRAME));
    ::CreateCaret(m_hWnd, nullptr, 1, height);
    m_bCaret = TRUE;
  }
  if (HasCurrent()) m_pCurCell->OnSetFocus(pOldWnd);
}

void CConfigListCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (HasCurrent() && !m_pCurCell->OnVScroll(nSBCode, nPos, pScrollBar)) return;
  CMFCListCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
}

LRESULT CConfigListCtrl::OnCellValueChanged(WPARAM wParam, LPARAM lParam) {
  if (HasCurrent()) {
    m_pCurCell->OnValueChanged(wParam, lParam);
    WriteCurrentText();
  }
  // 1 whether or not a cell took the value.
  return 1;
}

void CConfigListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  // Row height is the vertical-thumb height plus two edges.
  lpMeasureItemStruct->itemHeight = static_cast<UINT>(2 * GetSystemMetrics(SM_CYEDGE) + GetSystemMetrics(SM_CYVTHUMB));
}

LRESULT CConfigListCtrl::OnThemeChanged() {
  ForEachCell(ThemeChangedCellProc);
  return 1;
}

void CConfigListCtrl::OnEnable(BOOL) {
  Default();
  // Read after Default so the cells' disabled look follows the window.
  m_bEnabled = IsWindowEnabled();
}

void CConfigListCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (HasCurrent() && !m_pCurCell->OnLButtonUp(nFlags, point.x, point.y)) return;
  Default();
}

void CConfigListCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (HasCurrent() && !m_pCurCell->OnTimer(nIDEvent)) return;
  Default();
}

// Default drawing, with no per-item notifications asked for.
void CConfigListCtrl::OnCustomDraw(NMHDR*, LRESULT* pResult) { *pResult = CDRF_DODEFAULT; }

BOOL CConfigListCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CConfigListCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
  // The style bit is cleared before the default sizing, so no horizontal bar is given room.
  ModifyStyle(WS_HSCROLL, 0);
  Default();
}

// Exact comparison of 16-bit code units on at most 255 characters, as the list hands
// them back.
int CompareItemText(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
  // lParam1 and lParam2 are sent as the item indexes whose text is read.
  const auto* info = reinterpret_cast<const CONFIGLIST_SORTINFO*>(lParamSort);
  // The list writes a terminated text; the empty starts cover a list that writes nothing.
  wchar_t first[256], second[256];
  first[0] = second[0] = 0;
  LVITEM item;
  item.iSubItem = info->nColumn;
  item.cchTextMax = 256;
  item.pszText = first;
  ::SendMessage(info->hwndList, LVM_GETITEMTEXT, static_cast<WPARAM>(lParam1), reinterpret_cast<LPARAM>(&item));
  item.pszText = second;
  ::SendMessage(info->hwndList, LVM_GETITEMTEXT, static_cast<WPARAM>(lParam2), reinterpret_cast<LPARAM>(&item));
  int result = 0;
  // Stops at the first difference or the first end: "ab" against "abc" gives 0 - 'c' = -99, and
  // "B" against "a" gives 66 - 97 = -31, so case is not folded.
  for (int i = 0; i < 256 && result == 0; ++i) {
    result = static_cast<int>(static_cast<std::uint16_t>(first[i])) -
             static_cast<int>(static_cast<std::uint16_t>(second[i]));
    if (!first[i] || !second[i]) break;
  }
  // Descending order negates the result.
  return info->bAscending ? result : -result;
}
