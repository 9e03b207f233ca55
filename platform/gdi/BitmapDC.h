#pragma once
// Drawing from a bitmap: a memory DC that holds it, and the blits that copy from it.
#include "platform/gdi/DC.h"

// A memory DC compatible with a target, holding one bitmap selected for as long as it lives:
// the source of blits from the bitmap, or a place to draw on it.
class CBitmapDC : public CDC {
public:
  CBitmapDC(CDC* pTarget, CBitmap& bitmap);
  CBitmapDC(const CBitmapDC&) = delete;
  CBitmapDC& operator=(const CBitmapDC&) = delete;

  // False for a bitmap without an image.
  bool HoldsBitmap() const { return m_selected.Selected(); }

private:
  CSelectObjectScope m_selected;
};

// (0, 0, width, height) of the bitmap; empty without an image.
CRect BitmapRect(const CBitmap& bitmap);
// Copies `source` (bitmap pixels) onto `target` (logical units of pDC), stretched when the
// sizes differ; source pixels beyond the bitmap leave the target as it was. FALSE when
// nothing could be copied.
BOOL BlitBitmap(CDC* pDC, const CRect& target, CBitmap& bitmap, const CRect& source);
// The same, leaving out the source pixels of colour `key`.
BOOL BlitBitmapKeyed(CDC* pDC, const CRect& target, CBitmap& bitmap, const CRect& source, COLORREF key);
