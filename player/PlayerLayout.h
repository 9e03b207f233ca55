#pragma once
// The normal window: its size, its background, where its controls stand, and the map
// window's rectangles, in the window's client pixels.
#include <vector>

#include "platform/base/Geometry.h"

constexpr int NORMAL_WINDOW_WIDTH = 1022;
constexpr int NORMAL_WINDOW_HEIGHT = 682;
constexpr UINT IDB_MAIN_BACKGROUND = 129;  // the normal window's size; the file-list panel shows a part

// The full window's two bars, each as wide as the window: the control bar along its bottom
// edge and the top bar along its top edge. The pointer strips that bring them are as high.
constexpr int CONTROL_BAR_HEIGHT = 44;
constexpr int TOP_BAR_HEIGHT = 40;

struct ControlPlace {
  int id;
  CRect rect;
};

inline const CRect kSmallMapRect(695, 466, 695 + 324, 466 + 197);
inline const CRect kLargeMapRect(2, 48, 2 + 1017, 48 + 615);
inline const CPoint kOfflineMapAt(676, 71);

// The 37 controls of the normal layout with their rectangles; the two map buttons stand
// higher while the small map (MAP_MODE_SMALL) is shown.
std::vector<ControlPlace> NormalLayout(int nMapMode);

// The full window's bottom row over a client area of `client`: the transport buttons and the
// seek and volume sliders, placed from its bottom edge. The control bar stands on that edge,
// as wide as the window, and puts its twins of these controls at the same places of its own.
std::vector<ControlPlace> FullWindowBottomRow(CSize client);

// The rectangle of control `id` in `places`; an empty one when it is not there.
CRect PlaceOf(const std::vector<ControlPlace>& places, int id);
