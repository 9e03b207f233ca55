/*
 * Builds the control rectangles that the window's layout code applies: a fixed table for the
 * normal window, and a bottom row computed from the client size for the full window. Each entry
 * pairs a control id with a client rectangle, and PlaceOf finds one by id.
 */
#include "player/PlayerLayout.h"

#include <algorithm>

#include "player/PlayerStates.h"
#include "res/dialogs/PlayerTemplate.h"

namespace {

// Turns a position and a size into a rectangle, so the tables read as x, y, width, height.
ControlPlace At(int id, int x, int y, int cx, int cy) { return {id, CRect(x, y, x + cx, y + cy)}; }

}  // namespace

std::vector<ControlPlace> NormalLayout(int nMapMode) {
  // With the small map showing, the two map buttons sit above it at y 441; with the large map or
  // no map they sit near the bottom edge at 639.
  const int mapButtonsY = nMapMode == MAP_MODE_SMALL ? 441 : 639;
  return {
      At(IDC_BTN_INFORMATION, 901, 12, 37, 28),
      At(IDC_BTN_MINIMIZE, 937, 12, 36, 28),
      At(IDC_BTN_CLOSE, 973, 12, 37, 28),
      At(IDC_BTN_FRONT, 431, 53, 36, 22),
      At(IDC_BTN_REAR, 467, 53, 36, 22),
      At(IDC_BTN_ALL, 501, 53, 36, 22),
      At(IDC_BTN_ROTATE, 543, 53, 36, 22),
      At(IDC_BTN_REVERSE, 579, 53, 34, 22),
      At(IDC_BTN_CAPTURE, 613, 53, 34, 22),
      At(IDC_BTN_EXTEND, 647, 53, 36, 22),
      At(IDC_BTN_SPLIT, 835, 53, 36, 22),
      At(IDC_BTN_FOLDER, 871, 53, 36, 22),
      At(IDC_BTN_CALENDAR, 907, 53, 36, 22),
      At(IDC_BTN_SAVE, 940, 53, 34, 22),
      At(IDC_BTN_DELETE, 974, 53, 36, 22),
      At(IDC_BTN_CHECKALL, 963, 107, 39, 19),
      At(IDC_LBL_ELAPSED, 40, 494, 50, 13),
      At(IDC_LBL_DURATION, 364, 494, 50, 13),
      At(IDC_LBL_FILENAME, 121, 57, 290, 15),
      At(IDC_BTN_FILE_ALL, 695, 78, 81, 29),
      At(IDC_BTN_FILE_NORMAL, 776, 78, 81, 29),
      At(IDC_BTN_FILE_EVENT, 857, 78, 81, 29),
      At(IDC_BTN_FILE_MOTION, 938, 78, 82, 29),
      At(IDC_BTN_REWIND, 450, 475, 36, 28),
      At(IDC_BTN_FORWARD, 486, 475, 37, 28),
      At(IDC_BTN_PLAY, 535, 475, 37, 28),
      At(IDC_BTN_PREV, 584, 475, 36, 28),
      At(IDC_BTN_NEXT, 620, 475, 37, 28),
      At(IDC_BTN_LARGEMAP, 937, mapButtonsY, 36, 22),
      At(IDC_BTN_SHOWMAP, 973, mapButtonsY, 37, 22),
      At(IDC_BTN_SPEEDICON, 450, 544, 22, 16),
      At(IDC_BTN_MUTE, 450, 581, 22, 16),
      At(IDC_BTN_BRIGHTNESSICON, 450, 617, 22, 21),
      At(IDC_SLIDER_SEEK, 30, 474, 391, 20),
      At(IDC_SLIDER_SPEED, 477, 544, 179, 15),
      At(IDC_SLIDER_VOLUME, 477, 582, 179, 15),
      At(IDC_SLIDER_BRIGHTNESS, 477, 620, 179, 15),
  };
}

std::vector<ControlPlace> FullWindowBottomRow(CSize client) {
  // Every x except the seek slider's is counted back from the right edge, and every y back from
  // the bottom edge, so the row follows any resize.
  const int w = client.cx, h = client.cy;
  // For a 1280-wide client the seek slider is 681 wide; std::max keeps the width at 0 when the
  // client is narrower than 599 pixels.
  return {
      At(IDC_BTN_REWIND, w - 550, h - 36, 36, 28),     At(IDC_BTN_FORWARD, w - 514, h - 36, 37, 28),
      At(IDC_BTN_PLAY, w - 465, h - 36, 37, 28),       At(IDC_BTN_PREV, w - 416, h - 36, 36, 28),
      At(IDC_BTN_NEXT, w - 380, h - 36, 37, 28),       At(IDC_SLIDER_SEEK, 20, h - 39, std::max(0, w - 599), 20),
      At(IDC_SLIDER_VOLUME, w - 291, h - 31, 181, 15),
  };
}

CRect PlaceOf(const std::vector<ControlPlace>& places, int id) {
  // A linear search in which the first entry with the id wins; an id that is not in the list gives
  // an empty CRect.
  for (const ControlPlace& place : places)
    if (place.id == id) return place.rect;
  return CRect();
}
