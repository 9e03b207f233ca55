/*
 * A trackbar painted from five skin bitmaps: a channel, a filled part up to the thumb, and a thumb
 * in normal, pressed and focused looks. It handles the mouse and keys itself, sets the position
 * with TBM_SETPOS and posts WM_HSCROLL to the parent with the scroll code and the new position.
 * m_bDragging links a press, its moves and its release, and selects the pressed thumb. Losing
 * focus or capture clears it. The image sizes used by drawing and hit tests come from SetBitmaps.
 */
#include "skin/OktImageSlider.h"

#include <algorithm>

#include "platform/gdi/BitmapDC.h"
#include "platform/win/Wnd.h"
#include "skin/MyMemDC.h"
#include "media/UsageMarker.h"

BEGIN_MESSAGE_MAP(COktImageSlider, CSliderCtrl)
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_KILLFOCUS()
  ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kThumbKey = RGB(255, 255, 255);
constexpr UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

CSize SizeOf(const CBitmap& bitmap) {
  BITMAP bm{};
  if (!bitmap.m_hObject || !bitmap.GetBitmap(&bm)) return CSize(0, 0);
  return CSize(bm.bmWidth, bm.bmHeight);
}

void Reload(CBitmap& bitmap, WORD nId) {
  bitmap.DeleteObject();
  bitmap.LoadBitmapW(nId);
}

}  // namespace

COktImageSlider::COktImageSlider() { WriteUsageMarker(L"usingOktSlider"); }

COktImageSlider::~COktImageSlider() {
  m_bmpThumbFocus.DeleteObject();
  m_bmpThumbPressed.DeleteObject();
  m_bmpThumb.DeleteObject();
  m_bmpChannel.DeleteObject();
  m_bmpFilled.DeleteObject();
}

// Replaces all five images and reads their sizes; an id that fails to load leaves an empty bitmap
// of size 0×0. The thumb starts at the left edge, centred vertically: a client height of 30 and a
// thumb height of 20 put its top at 5.
void COktImageSlider::SetBitmaps(WORD nChannel, WORD nFilled, WORD nThumb, WORD nThumbPressed, WORD nThumbFocus) {
  Reload(m_bmpFilled, nFilled);
  Reload(m_bmpChannel, nChannel);
  Reload(m_bmpThumb, nThumb);
  Reload(m_bmpThumbPressed, nThumbPressed);
  Reload(m_bmpThumbFocus, nThumbFocus);
  m_sizeFilled = SizeOf(m_bmpFilled);
  m_sizeChannel = SizeOf(m_bmpChannel);
  m_sizeThumb = SizeOf(m_bmpThumb);
  m_nMargin = 0;
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  m_ptThumb.x = m_nMargin + client.left;
  m_ptThumb.y = client.Height() / 2 - m_sizeThumb.cy / 2;
}

void COktImageSlider::RedrawNow() {
  if (!m_hWnd) return;
  CClientDC dc(this);
  DrawSlider(&dc);
}

void COktImageSlider::PreSubclassWindow() {
  CSliderCtrl::PreSubclassWindow();
  // One position per arrow key and ten per page key; OnKeyDown reads these steps back.
  SetLineSize(1);
  SetPageSize(10);
}

BOOL COktImageSlider::OnEraseBkgnd(CDC*) { return TRUE; }

void COktImageSlider::OnPaint() {
  CPaintDC dc(this);
  Draw(&dc, true);
}

void COktImageSlider::OnLButtonDown(UINT, CPoint point) {
  // A second press while a drag is running goes to the default handler and starts nothing.
  if (m_bDragging) {
    Default();
    return;
  }
  m_bDragging = 1;
  m_bMoved = 0;
  // Capture keeps moves and the release coming here outside the slider; focus lets keys reach
  // OnKeyDown and selects the focused thumb after the drag.
  SetCapture();
  SetFocus();
  // Taking focus runs other windows' handlers, so the window is checked again before use.
  if (!IsWindow(m_hWnd)) return;
  // A press on the track moves the thumb there at once.
  if (SetPosFromPoint(point)) {
    m_bMoved = 1;
    Notify(TB_THUMBTRACK);
  }
  RedrawAll();
}

void COktImageSlider::OnLButtonUp(UINT, CPoint point) {
  if (!m_bDragging) {
    Default();
    return;
  }
  m_bDragging = 0;
  ReleaseCapture();
  if (SetPosFromPoint(point)) {
    Notify(TB_THUMBTRACK);
    m_bMoved = 1;
  }
  // TB_THUMBPOSITION is sent only if the position changed during the press, the moves or the
  // release.
  if (m_bMoved) {
    Notify(TB_THUMBPOSITION);
    m_bMoved = 0;
  }
  RedrawAll();
}

void COktImageSlider::OnKeyDown(UINT nChar, UINT, UINT) {
  if (!IsSliderKey(nChar)) {
    Default();
    return;
  }
  // Each key picks a target within the range, e.g. Page Up from 4 with page 10 and minimum 0 gives
  // 0.
  int lo = GetRangeMin(), hi = GetRangeMax() + 1, pos = GetPos();
  int next = pos;
  UINT code = TB_ENDTRACK;
  switch (nChar) {
    case VK_PRIOR:
      next = std::max(pos - GetPageSize(), lo);
      code = TB_PAGEUP;
      break;
    case VK_NEXT:
      next = std::min(pos + GetPageSize(), hi);
      code = TB_PAGEDOWN;
      break;
    case VK_END:
      next = hi;
      code = TB_BOTTOM;
      break;
    case VK_HOME:
      next = lo;
      code = TB_TOP;
      break;
    case VK_LEFT:
      next = std::max(pos - GetLineSize(), lo);
      code = TB_LINEUP;
      break;
    case VK_RIGHT:
      next = std::min(pos + GetLineSize(), hi);
      code = TB_LINEDOWN;
      break;
  }
  // Sets the position with redraw, repaints at once, then posts the key's code with the new
  // position.
  SendMessage(TBM_SETPOS, TRUE, next);
  RedrawAll();
  Notify(code);
}

void COktImageSlider::OnKeyUp(UINT nChar, UINT, UINT) {
  // Releasing a slider key ends the track with TB_ENDTRACK; other keys go to the default handler.
  if (IsSliderKey(nChar)) Notify(TB_ENDTRACK);
  else Default();
}

void COktImageSlider::OnMouseMove(UINT, CPoint point) {
  if (!m_bDragging) {
    Default();
    return;
  }
  if (SetPosFromPoint(point)) {
    m_bMoved = 1;
    Notify(TB_THUMBTRACK);
    RedrawAll();
  }
}

// Repaints on every wheel turn. The wheel changes the position through the default handler only
// when m_bWheelEnabled is set; otherwise the turn is swallowed.
BOOL COktImageSlider::OnMouseWheel(UINT, short, CPoint) {
  Invalidate(FALSE);
  if (m_bWheelEnabled) return static_cast<BOOL>(Default());
  return TRUE;
}

// A lost focus ends the drag; the capture goes with it, or every later click of the
// application would land here as a drag far outside the track.
void COktImageSlider::OnKillFocus(CWnd*) {
  Default();
  m_bDragging = 0;
  if (GetCapture() == this) ReleaseCapture();
}

// A capture taken by another window ends the drag too, without notifications.
void COktImageSlider::OnCaptureChanged(CWnd* pWnd) {
  // A capture taken back by this same window keeps the drag going.
  if (!pWnd || pWnd->m_hWnd != m_hWnd) m_bDragging = 0;
  Default();
}

void COktImageSlider::Draw(CDC* pDC, bool bTransparentThumb) {
  int nMin = GetRangeMin(), nMax = GetRangeMax(), nPos = GetPos();
  CMyMemDC dc(pDC);
  CRect client;
  GetClientRect(&client);
  int W = client.Width(), H = client.Height();
  // Recomputes the thumb's left edge from the position on every draw; its top stays where
  // SetBitmaps put it.
  m_ptThumb.x = ThumbLeft(W, nMin, nMax, nPos);

  // Each image is stretched over the slider's height, from its vertical offset down.
  BlitBitmap(&dc, CRect(CPoint(0, (H - m_sizeChannel.cy) / 2), CSize(W, H)), m_bmpChannel,
             CRect(CPoint(0, 0), m_sizeChannel));
  // The filled part reaches 5 pixels past the thumb's left edge, so it runs under the thumb. Its
  // source is cut to the same width where the image allows, e.g. a thumb at 40 shows 45 columns.
  int e = std::max(0, m_ptThumb.x + 5);
  BlitBitmap(&dc, CRect(CPoint(0, (H - m_sizeFilled.cy) / 2), CSize(e, H)), m_bmpFilled,
             CRect(0, 0, std::min<int>(m_sizeFilled.cx, e), m_sizeFilled.cy));
  // The pressed look is used during a drag; otherwise the focused look while enabled and focused,
  // else the plain thumb.
  CBitmap* thumb = &m_bmpThumb;
  if (m_bDragging) thumb = &m_bmpThumbPressed;
  else if (IsWindowEnabled() && GetFocus() == this) thumb = &m_bmpThumbFocus;
  const CRect thumbAt(m_ptThumb, m_sizeThumb);
  const CRect wholeThumb(CPoint(0, 0), m_sizeThumb);
  // During painting, white pixels in the thumb let the track show through.
  if (bTransparentThumb) BlitBitmapKeyed(&dc, thumbAt, *thumb, wholeThumb, kThumbKey);
  else BlitBitmap(&dc, thumbAt, *thumb, wholeThumb);
}

// Outside the paint cycle the thumb is copied as it is, white corners included.
void COktImageSlider::DrawSlider(CDC* pDC) { Draw(pDC, false); }

// An empty range has no thumb travel: the thumb rests at the start.
int COktImageSlider::ThumbLeft(int nWidth, int nMin, int nMax, int nPos) const {
  if (nMax <= nMin) return m_nMargin;
  // Example: width 200, thumb 20, range 0–100 and position 50 give a travel of 180 and a left edge
  // of 90.
  double travel = static_cast<double>(nWidth - 2 * m_nMargin - m_sizeThumb.cx);
  return m_nMargin + static_cast<int>(travel / static_cast<double>(nMax - nMin) * (nPos - nMin));
}

// The position under a point; the last position owns a full share of the track, since
// the trackbar clamps maximum + 1 to the maximum. A track no wider than the thumb gives
// no position.
bool COktImageSlider::SetPosFromPoint(CPoint point) {
  CRect client;
  GetClientRect(&client);
  int nMin = GetRangeMin(), nMax = GetRangeMax();
  // Measures from the thumb's centre. Example: width 220, thumb 20 and range 0–100 give a track of
  // 200 spread over 101 positions; x 110 is offset 100, so position 50.
  int rel = point.x - m_sizeThumb.cx / 2 - m_nMargin;
  int track = client.Width() - 2 * m_nMargin - m_sizeThumb.cx;
  if (track <= 0) return false;
  int p = nMin + static_cast<int>(static_cast<double>(nMax + 1 - nMin) / track * rel);
  p = std::clamp(p, nMin, nMax + 1);
  // An unchanged position sends nothing, so callers notify only on a change.
  if (p == GetPos()) return false;
  SendMessage(TBM_SETPOS, TRUE, p);
  return true;
}

void COktImageSlider::Notify(UINT nCode) {
  CWnd* pParent = GetParent();
  if (!pParent) return;
  // The scroll code goes in the low word and the position, read back after any clamping, in the
  // high word. Posting lets the parent handle it after this message returns.
  WPARAM wParam = MAKEWPARAM(static_cast<WORD>(nCode), static_cast<WORD>(GetPos()));
  pParent->PostMessage(WM_HSCROLL, wParam, reinterpret_cast<LPARAM>(m_hWnd));
}

// Invalidates and repaints right away so the thumb keeps up with the pointer.
void COktImageSlider::RedrawAll() { RedrawWindow(nullptr, nullptr, kRedrawNow); }

// The six keys the slider handles itself; all others go to the default handler.
bool COktImageSlider::IsSliderKey(UINT nChar) {
  switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT: return true;
    default: return false;
  }
}
