/*
 * Creates the off-screen bitmap and memory DC in the member initializers, and copies the finished
 * image back to the target in the destructor.
 */
#include "skin/SkinMemDC.h"

namespace {

std::unique_ptr<CBitmap> OffScreenBitmap(CDC* pTarget, CSize size) {
  auto bitmap = std::make_unique<CBitmap>();
  bitmap->CreateCompatibleBitmap(pTarget, size.cx, size.cy);
  return bitmap;
}

}  // namespace

CSkinMemDC::CSkinMemDC(const CRect& rect, CDC* pTarget)
    : m_pTarget(pTarget), m_rect(rect), m_pBitmap(OffScreenBitmap(pTarget, rect.Size())),
      m_selected(this, CreateCompatibleDC(pTarget) ? m_pBitmap.get() : nullptr) {}

CSkinMemDC::~CSkinMemDC() {
  if (m_pTarget)
    m_pTarget->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
}
