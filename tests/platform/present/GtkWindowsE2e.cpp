// Needs a display: registered by tests/e2e/gtkdialogs.cmake and run under Xvfb with the gtk
// presenter. The layer's own GTK widgets find the GtkWindow that shows a window's top level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/present/HeadlessPresenter.h"
#include "platform/shell/detail/GtkStart.h"
#include "platform/win/Presenter.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <gtk/gtk.h>

namespace {

using platform::detail::PresenterGtkWindow;
using platform::detail::StartGtk;

// Empty when there is no window or the window has no title.
std::string TitleOf(GtkWindow* window) {
  const char* title = window ? gtk_window_get_title(window) : nullptr;
  return title ? title : "";
}

// A top-level popup with an empty class name, placed at (10, 10) and 200 x 100 in size.
HWND MakeTop(LPCWSTR title) {
  return CreateWindowEx(0, L"", title, WS_POPUP, 10, 10, 200, 100, nullptr, nullptr, nullptr);
}

TEST(GtkWindowsE2e, AWindowFindsTheGtkWindowOfItsTopLevelWhileThatLives) {
  // The presenter is chosen before the display is checked and GTK is started.
  platform::GetPresenter();
  ASSERT_NE(gdk_display_get_default(), nullptr) << "no display";
  ASSERT_TRUE(StartGtk());
  HWND first = MakeTop(L"first");
  HWND second = MakeTop(L"second");
  HWND child = CreateWindowEx(0, L"", L"", WS_CHILD, 0, 0, 50, 50, second, nullptr, nullptr);
  EXPECT_EQ(TitleOf(PresenterGtkWindow(first)), "first");
  EXPECT_EQ(TitleOf(PresenterGtkWindow(second)), "second");
  // A child maps to the GtkWindow of its top level, not to one of its own.
  EXPECT_EQ(PresenterGtkWindow(child), PresenterGtkWindow(second));
  EXPECT_EQ(PresenterGtkWindow(nullptr), nullptr);
  DestroyWindow(second);
  // Destroying the parent also destroys its child, so the child finds nothing, while the other top
  // level keeps its window.
  EXPECT_EQ(PresenterGtkWindow(child), nullptr);
  EXPECT_NE(PresenterGtkWindow(first), nullptr);
  DestroyWindow(first);
}

TEST(GtkWindowsE2e, UnderTheHeadlessPresenterNoWidgetOfTheLayerUsesGtk) {
  // Set before any window is made, so GTK stays unstarted and no window maps to a GtkWindow.
  platform::SetPresenter(std::make_unique<platform::HeadlessPresenter>());
  HWND top = MakeTop(L"top");
  EXPECT_FALSE(StartGtk());
  EXPECT_EQ(PresenterGtkWindow(top), nullptr);
  DestroyWindow(top);
}

}  // namespace
