/*
 * Pairs a memory DC with one selected bitmap for blitting; the selection is put back before the DC
 * itself is destroyed.
 */
#include "platform/gdi/BitmapDC.h"

CBitmapDC::CBitmapDC(CDC* pTarget, CBitmap& bitmap)
    : m_selected(this, CreateCompatibleDC(pTarget) ? &bitmap : nullptr) {}

CRect BitmapRect(const CBitmap& bitmap) {
  BITMAP info{};
  // GetBitmap fails for a bitmap without a handle, which gives an empty rectangle.
  if (!bitmap.GetBitmap(&info)) return CRect();
  return CRect(0, 0, info.bmWidth, info.bmHeight);
}

BOOL BlitBitmap(CDC* pDC, const CRect& target, CBitmap& bitmap, const CRect& source) {
  CBitmapDC memory(pDC, bitmap);
  if (!pDC || !memory.HoldsBitmap()) return FALSE;
  return pDC->StretchBlt(target.left, target.top, target.Width(), target.Height(), &memory, source.left, source.top,
                         source.Width(), source.Height(), SRCCOPY);
}

BOOL BlitBitmapKeyed(CDC* pDC, const CRect& target, CBitmap& bitmap, const CRect& source, COLORREF key) {
  CBitmapDC memory(pDC, bitmap);
  if (!pDC || !memory.HoldsBitmap()) return FALSE;
  return pDC->TransparentBlt(target.left, target.top, target.Width(), target.Height(), &memory, source.left, source.top,
                             source.Width(), source.Height(), key);
}
