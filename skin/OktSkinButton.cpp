/*
 * Owner-drawn push button, check box or radio button that paints its face from loaded bitmaps and
 * keeps its own check state. PreSubclassWindow reads the button kind from the window style and
 * then makes the control owner draw, so every paint goes through DrawItem. DrawItem picks the
 * disabled, pressed, hover, focus or normal image through FaceOf and DrawFace. The mouse handlers
 * track hover with TRACKMOUSEEVENT and track a held press with m_bTracking and mouse capture. For
 * check boxes and radios, a completed click or a first Space press sends BM_SETCHECK to the button
 * itself, and a radio that becomes checked posts WM_SKINBUTTON_UNCHECK to the rest of its dialog
 * group.
 */
#include "skin/OktSkinButton.h"

#include <algorithm>

#include "platform/gdi/BitmapDC.h"
#include "platform/win/Dialog.h"
#include "media/UsageMarker.h"

// BM_SETCHECK and BM_GETCHECK are handled here, so the check lives in m_bChecked and not in the
// control's own state, which owner draw does not keep.
BEGIN_MESSAGE_MAP(COktSkinButton, CButton)
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_KILLFOCUS()
  ON_WM_KEYDOWN()
  ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
  ON_MESSAGE(WM_SKINBUTTON_UNCHECK, OnUncheck)
  ON_MESSAGE(BM_SETCHECK, OnSetCheck)
  ON_MESSAGE(BM_GETCHECK, OnGetCheck)
END_MESSAGE_MAP()

namespace {
// lParam bit 30 of WM_KEYDOWN, as the high word of the flags: the key was already down.
constexpr UINT kKeyRepeat = 0x4000;
}  // namespace

// Creates a font 16 units high, of normal weight (400) and underlined (the seventh argument), with
// the face name given in the call. If creation fails, m_font stays empty and DrawItem keeps the
// DC's font.
COktSkinButton::COktSkinButton() {
  m_font.CreateFontW(16, 0, 0, 0, 400, FALSE, TRUE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"\uB9D1\uC740 \uACE0\uB515");
  WriteUsageMarker(L"usingOktButton");
}

// Releases the font and every face image, and destroys the tooltip window if SetTooltipText
// created one.
COktSkinButton::~COktSkinButton() {
  m_font.DeleteObject();
  DeleteImages();
  if (m_toolTip.m_hWnd) m_toolTip.DestroyWindow();
}

// Runs before each reload, so a hover or focus image from an earlier SetBitmaps call does not
// survive a later call that passes 0 for it.
void COktSkinButton::DeleteImages() {
  for (CBitmap* bitmap : {&m_bmpNormal, &m_bmpPressed, &m_bmpDisabled, &m_bmpMask, &m_bmpHover, &m_bmpFocus})
    bitmap->DeleteObject();
}

// Loads the face images by resource id. A hover or focus id of 0 loads nothing, and FaceOf then
// falls back to the normal image.
void COktSkinButton::SetBitmaps(WORD nNormal, WORD nPressed, WORD nHover, WORD nDisabled, WORD nFocus) {
  DeleteImages();
  m_bmpNormal.LoadBitmapW(nNormal);
  m_bmpPressed.LoadBitmapW(nPressed);
  if (nHover) m_bmpHover.LoadBitmapW(nHover);
  if (nFocus) m_bmpFocus.LoadBitmapW(nFocus);
  // A disabled id of 0 reuses the normal image, so a disabled button still shows a face.
  m_bmpDisabled.LoadBitmapW(nDisabled ? nDisabled : nNormal);
  // Each call resets the layout to mode 0 (unscaled from the image's corner), with no edge and no
  // focus rectangle; any customisation must be set after SetBitmaps.
  m_nDrawMode = 0;
  m_bDrawEdge = FALSE;
  m_nFocusInset = 0;
}

// The first call creates the tooltip window and adds this button as its tool. Once the window
// exists, later calls only replace the text.
void COktSkinButton::SetTooltipText(const CString& strText) {
  if (!m_toolTip.m_hWnd) {
    if (m_toolTip.Create(this, 0) && m_toolTip.AddTool(this, strText)) m_toolTip.Activate(TRUE);
    return;
  }
  m_toolTip.UpdateTipText(strText, this);
}

void COktSkinButton::PreSubclassWindow() {
  // Only the low word holds button styles, and the kind is read before the style is changed below.
  // For example, BS_AUTOCHECKBOX (3) gives 3 & 3 == 3 and so kCheckBox, while BS_PUSHBUTTON (0)
  // matches neither test and gives kPush.
  DWORD style = GetStyle() & 0xFFFF;
  if ((style & BS_AUTOCHECKBOX) == BS_AUTOCHECKBOX) m_nButtonKind = kCheckBox;
  else if ((style & BS_AUTORADIOBUTTON) == BS_AUTORADIOBUTTON) m_nButtonKind = kRadio;
  else m_nButtonKind = kPush;
  CButton::PreSubclassWindow();
  // Adding BS_OWNERDRAW overwrites the type bits, so from here on the kind is known only from
  // m_nButtonKind.
  ModifyStyle(0, BS_OWNERDRAW, 0);
}

BOOL COktSkinButton::PreTranslateMessage(MSG* pMsg) { return CButton::PreTranslateMessage(pMsg); }

// DrawItem paints the face itself, so the background is reported as erased without any drawing.
BOOL COktSkinButton::OnEraseBkgnd(CDC*) { return TRUE; }

// Hover tracking is cancelled before the press, so the pressed face replaces the hover face. The
// default handler then captures the mouse and sets the pushed state.
void COktSkinButton::OnLButtonDown(UINT nFlags, CPoint point) {
  RelayEvent(WM_LBUTTONDOWN, nFlags, point);
  if (m_bHover) {
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_CANCEL | TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    // m_bHover is cleared only when the cancel succeeds. The next mouse move after the press ends
    // then requests leave tracking again.
    if (_TrackMouseEvent(&tme)) m_bHover = 0;
  }
  Default();
  // m_bTracking marks a press that began on this button; OnLButtonUp and DrawItem both require it.
  if (IsWindow(m_hWnd)) m_bTracking = 1;
}

void COktSkinButton::OnLButtonUp(UINT nFlags, CPoint point) {
  // Only a release that completes a press on this button changes the check, so the check
  // never moves without the click that tells the parent.
  bool clicks = m_bTracking && GetCapture() == this && (GetState() & BST_PUSHED) && IsUnderPoint(point);
  // A check box toggles its check. A radio only ever sets itself (wParam 1), so clicking an
  // already checked radio leaves it checked.
  if (m_nButtonKind != kPush && clicks) SendMessage(BM_SETCHECK, m_nButtonKind == kCheckBox ? !m_bChecked : 1);
  RelayEvent(WM_LBUTTONUP, nFlags, point);
  // Cleared before Default releases capture, so the repaint that the release causes no longer
  // makes DrawItem follow the pointer.
  m_bTracking = 0;
  Default();
}

// During a held press, the pushed look follows the pointer. Otherwise, the first mouse move starts
// leave tracking and shows the hover face until WM_MOUSELEAVE clears it.
void COktSkinButton::OnMouseMove(UINT nFlags, CPoint point) {
  RelayEvent(WM_MOUSEMOVE, nFlags, point);
  if (m_bTracking && GetCapture() == this) {
    bool over = IsUnderPoint(point);
    bool pushed = (GetState() & BST_PUSHED) != 0;
    // For example, if the pointer is dragged off during a press, over is false and pushed is true,
    // so the state is cleared and the raised face returns; dragging back sets it again.
    if (over != pushed) {
      SetState(over);
      Invalidate(TRUE);
    }
  } else if (!m_bHover) {
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = m_hWnd;
    tme.dwHoverTime = 0;
    if (_TrackMouseEvent(&tme)) {
      m_bHover = 1;
      Invalidate(TRUE);
    }
  }
  Default();
}

// A double click is handled as a plain press by sending WM_LBUTTONDOWN to itself, so a quick
// second click tracks and toggles like the first.
void COktSkinButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
  SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

// Losing focus in the middle of a press abandons it: capture is released and m_bTracking is
// cleared, so the later button-up is not taken as a click.
void COktSkinButton::OnKillFocus(CWnd*) {
  if (GetCapture() == this) {
    ReleaseCapture();
    m_bTracking = 0;
  }
  Default();
}

void COktSkinButton::OnKeyDown(UINT nChar, UINT, UINT nFlags) {
  // A held Space repeats its key-down; only the first one changes the check.
  if (m_nButtonKind != kPush && nChar == VK_SPACE && !(nFlags & kKeyRepeat))
    SendMessage(BM_SETCHECK, m_nButtonKind == kCheckBox ? !m_bChecked : 1);
  // Default still runs for every key, Space included, so the standard keyboard handling of the
  // button is kept.
  Default();
}

// Leave tracking reports once per request; clearing m_bHover lets the next mouse move request it
// again.
LRESULT COktSkinButton::OnMouseLeave(WPARAM, LPARAM) {
  m_bHover = 0;
  Invalidate(TRUE);
  return 0;
}

// Posted by another radio of the same group from UncheckGroup. It repaints only when the check
// actually changes, and it sends no notification to the parent.
LRESULT COktSkinButton::OnUncheck(WPARAM, LPARAM) {
  if (m_bChecked) {
    m_bChecked = 0;
    Invalidate(TRUE);
  }
  return 0;
}

// Any nonzero wParam counts as checked, and a push button never keeps a check. Turning a radio on
// clears the other radios of its group, but turning it off touches no sibling. The button repaints
// even when the value is unchanged.
LRESULT COktSkinButton::OnSetCheck(WPARAM wParam, LPARAM) {
  m_bChecked = wParam != 0;
  if (m_nButtonKind == kPush) m_bChecked = 0;
  if (m_nButtonKind == kRadio && m_bChecked) UncheckGroup();
  Invalidate(TRUE);
  return 0;
}

// Returns 0 or 1, matching BST_UNCHECKED or BST_CHECKED.
LRESULT COktSkinButton::OnGetCheck(WPARAM, LPARAM) { return m_bChecked; }

// Rebuilds a MSG from the decoded handler arguments so the tooltip can see the mouse event. It
// does nothing until SetTooltipText has created the tooltip, and pt carries the same client point
// as lParam.
void COktSkinButton::RelayEvent(UINT message, UINT nFlags, CPoint point) {
  if (!m_toolTip.m_hWnd) return;
  MSG msg;
  msg.hwnd = m_hWnd;
  msg.message = message;
  msg.wParam = nFlags;
  msg.lParam = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
  msg.time = 0;
  msg.pt = point;
  m_toolTip.RelayEvent(&msg);
}

// Hit-tests in screen coordinates, so the result is false where another window covers the button,
// even inside its client rectangle. The point is taken by value, so the caller's copy stays in
// client coordinates.
bool COktSkinButton::IsUnderPoint(CPoint client) const {
  ClientToScreen(&client);
  CWnd* under = WindowFromPoint(client);
  return under && under->m_hWnd == m_hWnd;
}

// Posts the uncheck to every other control of the dialog group. The walk also ends when it
// comes back to the first control it met (a hidden or disabled button is never returned by
// the group walk, so it would not come back to itself) and after one step per sibling.
void COktSkinButton::UncheckGroup() {
  CWnd* pParent = GetParent();
  if (!pParent || !m_hWnd) return;
  int limit = 0;
  for (CWnd* child = pParent->GetWindow(GW_CHILD); child; child = child->GetNextWindow()) ++limit;
  HWND first = nullptr;
  CWnd* current = this;
  for (int step = 0; step < limit; ++step) {
    // With FALSE, the walk moves forward through the group and wraps from the last control back to
    // the first.
    current = pParent->GetNextDlgGroupItem(current, FALSE);
    if (!current || current->m_hWnd == m_hWnd || current->m_hWnd == first) break;
    if (!first) first = current->m_hWnd;
    // Posted rather than sent, so each sibling clears its check after the current message has been
    // handled.
    current->PostMessage(WM_SKINBUTTON_UNCHECK);
  }
}

void COktSkinButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  // While a press is held the pushed state follows the pointer; changing it repaints.
  POINT cursor;
  // When the pushed state disagrees with the pointer, SetState corrects it and this paint is
  // skipped. The repaint that follows then agrees and draws.
  if (m_bTracking && GetCapture() == this && GetCursorPos(&cursor)) {
    CWnd* under = WindowFromPoint(cursor);
    bool over = under && under->m_hWnd == m_hWnd;
    bool pushed = (GetState() & BST_PUSHED) != 0;
    if (over && !pushed) {
      SetState(TRUE);
      return;
    }
    if (!over && pushed) {
      SetState(FALSE);
      return;
    }
  }
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  if (!pDC) return;
  UINT state = lpDrawItemStruct->itemState;
  CRect item(lpDrawItemStruct->rcItem);
  CString caption;
  GetWindowText(caption);
  CRect text = item;
  // The text keeps 2 pixels plus the focus inset clear at each side; with the inset left at 0 by
  // SetBitmaps, that is 2 pixels.
  text.left += m_nFocusInset + 2;
  text.right -= m_nFocusInset + 2;

  CDCStateRestorer restore(pDC);
  pDC->SetBkMode(TRANSPARENT);
  if (m_font.m_hObject) pDC->SelectObject(&m_font);
  // Disabled text is drawn twice, in the highlight color and then in the gray text color one pixel
  // up and left. Unchecked, the highlight is drawn at the base position and the gray at (-1,-1);
  // checked, both are drawn one pixel further right and down.
  if (state & ODS_DISABLED) {
    DrawFace(pDC, m_bmpDisabled, item);
    if (m_bDrawEdge) pDC->DrawEdge(&item, EDGE_RAISED, BF_RECT);
    pDC->SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    if (m_bChecked) text.OffsetRect(1, 1);
    pDC->DrawText(caption, &text, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    text.OffsetRect(-1, -1);
  } else {
    // A checked check box or radio keeps the pressed face, so it looks held in, and its text
    // shifts 1 pixel right and down as when pressed.
    if ((state & ODS_SELECTED) || m_bChecked) {
      DrawFace(pDC, m_bmpPressed, item);
      text.OffsetRect(1, 1);
      if (m_bDrawEdge) pDC->DrawEdge(&item, EDGE_SUNKEN, BF_RECT);
    } else {
      DrawFace(pDC, FaceOf(state), item);
      if (m_bDrawEdge) pDC->DrawEdge(&item, EDGE_RAISED, BF_RECT);
    }
    // The focus rectangle is drawn only when an inset greater than 0 has been set after
    // SetBitmaps.
    if ((state & ODS_FOCUS) && m_nFocusInset > 0) {
      CRect focus = item;
      focus.DeflateRect(m_nFocusInset, m_nFocusInset);
      pDC->DrawFocusRect(&focus);
    }
    pDC->SetTextColor(m_crText);
  }
  // The final text pass for both branches: in gray when disabled, otherwise in m_crText.
  pDC->DrawText(caption, &text, DT_SINGLELINE | DT_VCENTER);
}

// The face of the raised state: hover wins over focus; both need a normal image.
CBitmap& COktSkinButton::FaceOf(UINT nState) {
  // Without a normal image, the empty normal bitmap is returned, so DrawFace fills the button
  // color even if hover or focus images exist.
  if (!m_bmpNormal.m_hObject) return m_bmpNormal;
  if (m_bHover && m_bmpHover.m_hObject) return m_bmpHover;
  if ((nState & ODS_FOCUS) && m_bmpFocus.m_hObject) return m_bmpFocus;
  return m_bmpNormal;
}

// A missing image gives the plain button face instead.
void COktSkinButton::DrawFace(CDC* pDC, CBitmap& bitmap, const CRect& rect) {
  if (bitmap.m_hObject) DrawStateBitmap(pDC, bitmap, rect);
  else pDC->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
}

void COktSkinButton::DrawStateBitmap(CDC* pDC, CBitmap& bitmap, const CRect& rect) {
  if (!bitmap.m_hObject) return;
  // Mode 2 tiles the image; every other mode goes to BlitBitmap below.
  if (m_nDrawMode == 2) {
    TileBitmap(pDC, bitmap, rect);
    return;
  }
  // Unscaled from the image's top-left corner, or the whole image stretched over the face.
  BlitBitmap(pDC, rect, bitmap, m_nDrawMode == 0 ? CRect(CPoint(0, 0), rect.Size()) : BitmapRect(bitmap));
}

// Repeats the image from the face's top-left corner and clips the last row and column. For
// example, a 10x10 image over a face 25 pixels wide copies widths of 10, 10 and 5.
void COktSkinButton::TileBitmap(CDC* pDC, CBitmap& bitmap, const CRect& rect) {
  BITMAP bm{};
  bitmap.GetBitmap(&bm);
  // A zero-size or unreadable bitmap draws nothing; this also stops the loops from stepping by 0.
  if (bm.bmWidth <= 0 || bm.bmHeight <= 0) return;
  CBitmapDC mem(pDC, bitmap);
  for (int y = rect.top; y < rect.bottom; y += bm.bmHeight) {
    for (int x = rect.left; x < rect.right; x += bm.bmWidth) {
      int w = std::min<int>(bm.bmWidth, rect.right - x);
      int h = std::min<int>(bm.bmHeight, rect.bottom - y);
      pDC->BitBlt(x, y, w, h, &mem, 0, 0, SRCCOPY);
    }
  }
}
