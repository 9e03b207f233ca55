#pragma once
// The GtkWindows a presenter shows top-level windows in, lent to the layer's own GTK widgets
// (a file operation's dialogs, the browser view) so that they sit on the right window. Only
// the gtk presenter implements it; those widgets ask the presenter in use for it.
#include "platform/base/WinTypes.h"

typedef struct _GtkWindow GtkWindow;

namespace platform::detail {

class GtkWindows {
public:
  // The GtkWindow that shows top-level window `hwnd`, or null.
  virtual GtkWindow* GtkWindowOf(HWND hwnd) = 0;

protected:
  ~GtkWindows() = default;
};

}  // namespace platform::detail
