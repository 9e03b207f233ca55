/*
 * Keeps the watches as a stack behind one mutex. A new watch becomes the active one and remembers
 * the one before it, and its destructor puts that one back, so only the innermost live watch
 * collects reports. The text layer asks WatchingTextInk before it measures ink, then hands each
 * result to ReportDrawnText.
 */
#include "platform/gdi/TextInk.h"

#include <mutex>

namespace platform {
namespace {

std::mutex& WatchLock() {
  static std::mutex m;
  return m;
}

TextInkWatch*& ActiveWatch() {
  static TextInkWatch* watch = nullptr;
  return watch;
}

}  // namespace

bool DrawnText::Whole() const {
  // A text without ink counts as whole. Otherwise its ink must meet the clip, and the part inside
  // must be the whole ink.
  if (ink.IsRectEmpty()) return true;
  CRect inside;
  return inside.IntersectRect(ink, clip) && inside == ink;
}

TextInkWatch::TextInkWatch() {
  std::lock_guard<std::mutex> lock(WatchLock());
  m_previous = ActiveWatch();
  ActiveWatch() = this;
}

TextInkWatch::~TextInkWatch() {
  std::lock_guard<std::mutex> lock(WatchLock());
  ActiveWatch() = m_previous;
}

std::vector<DrawnText> TextInkWatch::Drawn() const {
  std::lock_guard<std::mutex> lock(WatchLock());
  return m_drawn;
}

void TextInkWatch::Clear() {
  std::lock_guard<std::mutex> lock(WatchLock());
  m_drawn.clear();
}

namespace detail {

bool WatchingTextInk() {
  std::lock_guard<std::mutex> lock(WatchLock());
  return ActiveWatch() != nullptr;
}

void ReportDrawnText(DrawnText drawn) {
  std::lock_guard<std::mutex> lock(WatchLock());
  if (TextInkWatch* watch = ActiveWatch()) watch->m_drawn.push_back(std::move(drawn));
}

}  // namespace detail

}  // namespace platform
