/*
 * Implements the progress bar as a window class over a per-window ProgressState from ControlState;
 * CProgressCtrl sends the PBM_ messages to it. The range, position and step live in the state, and
 * every position change passes through Clamp, so pos stays within low..high. Marquee mode runs a
 * window timer that advances marqueeOffset and repaints. Paint draws either the moving block or a
 * bar sized to the position, in the state's colours, or in system colours while they are
 * CLR_DEFAULT.
 */
#include "platform/win/ProgressCtrl.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/win/WindowClass.h"
#include "platform/win/detail/ControlSupport.h"
#include "platform/win/detail/StandardClasses.h"

namespace {

constexpr UINT_PTR kMarqueeTimer = 1;
// The block is width / 5 pixels wide, and at least 1.
constexpr int kMarqueeParts = 5;  // the moving block is a fifth of the bar

struct ProgressState {
  int low = 0;
  int high = 100;
  int pos = 0;
  int step = 10;
  bool marquee = false;
  int marqueeOffset = 0;  // pixels the block has travelled
  COLORREF bar = CLR_DEFAULT;
  COLORREF back = CLR_DEFAULT;
};

bool Animating(HWND hwnd, const ProgressState& s) {
  // Animation needs both the flag from PBM_SETMARQUEE and the PBS_MARQUEE style; without either,
  // the bar shows the position.
  return s.marquee && (GetWindowLong(hwnd, GWL_STYLE) & PBS_MARQUEE);
}

// With high below low, std::max makes every position equal to low.
int Clamp(const ProgressState& s, int pos) { return std::max(s.low, std::min(s.high, pos)); }

LRESULT SetPosition(HWND hwnd, ProgressState& s, int pos) {
  int old = s.pos;
  s.pos = Clamp(s, pos);
  // Repaints only when the clamped position differs, and returns the previous position.
  if (s.pos != old) InvalidateRect(hwnd, nullptr, TRUE);
  return old;
}

LRESULT SetRange(HWND hwnd, ProgressState& s, int low, int high) {
  // The previous range is returned packed as two 16-bit words, with the low limit in the low word.
  LRESULT old = MAKELPARAM(static_cast<WORD>(s.low), static_cast<WORD>(s.high));
  s.low = low;
  s.high = high;
  // Clamps the current position into the new range: a position of 80 under a new range 0..50
  // becomes 50.
  s.pos = Clamp(s, s.pos);
  InvalidateRect(hwnd, nullptr, TRUE);
  return old;
}

LRESULT SetMarquee(HWND hwnd, ProgressState& s, bool on, UINT interval) {
  s.marquee = on;
  if (on) {
    // An interval of 0 uses 30 ms. Setting the timer again with the same ID replaces the running
    // one.
    SetTimer(hwnd, kMarqueeTimer, interval ? interval : 30, nullptr);
  } else {
    KillTimer(hwnd, kMarqueeTimer);
    // Resetting the offset makes the next marquee start at the left edge.
    s.marqueeOffset = 0;
  }
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

void OnMarqueeTick(HWND hwnd, ProgressState& s) {
  if (!Animating(hwnd, s)) {
    // The style was taken away: the bar shows its position again.
    KillTimer(hwnd, kMarqueeTimer);
    InvalidateRect(hwnd, nullptr, TRUE);
    return;
  }
  RECT client;
  GetClientRect(hwnd, &client);
  int width = client.right - client.left;
  int block = std::max(1, width / kMarqueeParts);
  // The block moves width / 50 pixels per tick, at least 1. The offset wraps at width + block, so
  // the block slides fully past the right edge before it restarts. For a 200-pixel bar, the block
  // is 40 pixels, each step is 4, and the offset runs from 0 to 239.
  s.marqueeOffset = (s.marqueeOffset + std::max(1, width / 50)) % (width + block);
  // No erase is needed, because Paint fills the whole background itself.
  InvalidateRect(hwnd, nullptr, FALSE);
}

COLORREF Resolve(COLORREF color, int sysColor) { return color == CLR_DEFAULT ? GetSysColor(sysColor) : color; }

void Paint(HWND hwnd, const ProgressState& s) {
  PAINTSTRUCT ps;
  CDC* dc = CDC::FromHandle(BeginPaint(hwnd, &ps));
  CRect client;
  GetClientRect(hwnd, &client);
  dc->FillSolidRect(&client, Resolve(s.back, COLOR_3DFACE));
  COLORREF bar = Resolve(s.bar, COLOR_HIGHLIGHT);
  int width = client.Width();
  if (Animating(hwnd, s)) {
    int block = std::max(1, width / kMarqueeParts);
    // The block covers the offset minus its width up to the offset, clipped to the client area. At
    // offset 0 it is empty, so it enters from the left.
    CRect r(s.marqueeOffset - block, client.top, s.marqueeOffset, client.bottom);
    r.IntersectRect(r, client);
    if (!r.IsRectEmpty()) dc->FillSolidRect(&r, bar);
  } else if (s.high > s.low) {
    bool vertical = GetWindowLong(hwnd, GWL_STYLE) & PBS_VERTICAL;
    // 64-bit values keep width * done from overflowing with 32-bit ranges. For example, range
    // 0..200, pos 50 and a 300-pixel width give a right edge at left + 75.
    long long span = static_cast<long long>(s.high) - s.low, done = static_cast<long long>(s.pos) - s.low;
    CRect r = client;
    // A vertical bar fills upward from the bottom.
    if (vertical) r.top = client.bottom - static_cast<int>(client.Height() * done / span);
    else r.right = client.left + static_cast<int>(width * done / span);
    if (!r.IsRectEmpty()) dc->FillSolidRect(&r, bar);
  }
  EndPaint(hwnd, &ps);
}

LRESULT GetRange(const ProgressState& s, WPARAM wParam, LPARAM lParam) {
  if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) *range = PBRANGE{s.low, s.high};
  // A nonzero wParam returns the low limit, otherwise the high limit. The PBRANGE is filled
  // whenever a pointer is given.
  return wParam ? s.low : s.high;
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = platform::detail::ControlState<ProgressState>(hwnd);
  switch (message) {
    case PBM_SETRANGE:
      // The casts to short sign-extend each 16-bit half, so negative limits survive the packing.
      return SetRange(hwnd, *s, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    case PBM_SETRANGE32: return SetRange(hwnd, *s, static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE: return GetRange(*s, wParam, lParam);
    case PBM_SETPOS: return SetPosition(hwnd, *s, static_cast<int>(wParam));
    // The delta is added to the current position and the result is clamped; the previous position
    // is returned.
    case PBM_DELTAPOS: return SetPosition(hwnd, *s, s->pos + static_cast<int>(wParam));
    case PBM_GETPOS: return s->pos;
    case PBM_SETSTEP: return std::exchange(s->step, static_cast<int>(wParam));
    case PBM_GETSTEP: return s->step;
    case PBM_STEPIT: {
      int next = s->pos + s->step;
      // Stepping past high wraps by the overshoot: range 0..100, pos 95 and step 10 give 105, then
      // 5. A result below low is only clamped.
      if (next > s->high) next = s->low + (next - s->high);
      return SetPosition(hwnd, *s, next);
    }
    case PBM_SETMARQUEE: return SetMarquee(hwnd, *s, wParam != 0, static_cast<UINT>(lParam));
    case PBM_SETBARCOLOR:
      InvalidateRect(hwnd, nullptr, TRUE);
      // Returns the previous colour. CLR_DEFAULT makes Paint use the system colour again.
      return std::exchange(s->bar, static_cast<COLORREF>(lParam));
    case PBM_SETBKCOLOR:
      InvalidateRect(hwnd, nullptr, TRUE);
      return std::exchange(s->back, static_cast<COLORREF>(lParam));
    case PBM_GETBARCOLOR: return s->bar;
    case PBM_GETBKCOLOR: return s->back;
    case WM_TIMER:
      // Timers with other IDs are ignored.
      if (wParam == kMarqueeTimer) OnMarqueeTick(hwnd, *s);
      return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: Paint(hwnd, *s); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

namespace platform::detail {

void RegisterProgressClass() {
  WNDCLASS wc;
  wc.lpszClassName = PROGRESS_CLASS;
  wc.lpfnWndProc = ProgressProc;
  RegisterClass(&wc);
}

}  // namespace platform::detail

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(PROGRESS_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::SetRange(short nLower, short nUpper) {
  SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nLower), static_cast<WORD>(nUpper)));
}
void CProgressCtrl::SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, nLower, nUpper); }
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
  PBRANGE range{0, 0};
  // Both limits are read from the PBRANGE, so the value returned for wParam is not used.
  SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  nLower = range.iLow;
  nUpper = range.iHigh;
}
int CProgressCtrl::GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
int CProgressCtrl::SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
int CProgressCtrl::OffsetPos(int nPos) {
  return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos)));
}
int CProgressCtrl::SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
int CProgressCtrl::GetStep() const { return static_cast<int>(SendMessage(PBM_GETSTEP)); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
BOOL CProgressCtrl::SetMarquee(BOOL fMarqueeMode, int nInterval) {
  return static_cast<BOOL>(SendMessage(PBM_SETMARQUEE, static_cast<WPARAM>(fMarqueeMode), nInterval));
}
COLORREF CProgressCtrl::SetBarColor(COLORREF clrBar) {
  return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, clrBar));
}
COLORREF CProgressCtrl::SetBkColor(COLORREF clrNew) {
  return static_cast<COLORREF>(SendMessage(PBM_SETBKCOLOR, 0, clrNew));
}
