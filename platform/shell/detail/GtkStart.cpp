/*
 * Finds the gtk window behind a window handle. StartGtk is true only when the presenter in use is
 * the gtk one and gdk has a default display. PresenterGtkWindow maps the handle's root ancestor
 * through that presenter and gives null otherwise.
 */
#include "platform/shell/detail/GtkStart.h"

#include "platform/win/Presenter.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"
#include "platform/win/detail/GtkWindows.h"

#include <gdk/gdk.h>

namespace platform::detail {

namespace {

// Null unless the presenter in use is the gtk one.
GtkWindows* PresenterWindows() { return dynamic_cast<GtkWindows*>(&GetPresenter()); }

}  // namespace

bool StartGtk() { return PresenterWindows() && gdk_display_get_default() != nullptr; }

GtkWindow* PresenterGtkWindow(HWND hwnd) {
  HWND topLevel = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
  if (!topLevel || !StartGtk()) return nullptr;
  return PresenterWindows()->GtkWindowOf(topLevel);
}

}  // namespace platform::detail
