#pragma once
// Where drawn text puts its ink. While a TextInkWatch lives, every text the layer draws is
// kept with the rectangle it was clipped to and the rectangle of the pixels its ink covers
// noticeably (an eighth of a pixel or more) before any clipping, both in pixels of the
// surface drawn into: a test can then tell a text shown whole from one that its box cuts,
// which the clipped pixels alone cannot show.
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

struct DrawnText {
  std::wstring text;
  CRect clip;
  CRect ink;  // empty for a text without ink (spaces only)
  // All of its ink lies inside its clip.
  bool Whole() const;
};

namespace detail {

bool WatchingTextInk();
void ReportDrawnText(DrawnText drawn);

}  // namespace detail

class TextInkWatch {
public:
  TextInkWatch();
  ~TextInkWatch();
  TextInkWatch(const TextInkWatch&) = delete;
  TextInkWatch& operator=(const TextInkWatch&) = delete;

  std::vector<DrawnText> Drawn() const;
  void Clear();

private:
  friend void detail::ReportDrawnText(DrawnText drawn);

  TextInkWatch* m_previous = nullptr;
  std::vector<DrawnText> m_drawn;
};

}  // namespace platform
