/*
 * Draws the normal window's sensor read-outs: one G-sensor curve per axis across the sensor panel
 * bitmap, and a three-digit speed read-out built from digit bitmaps. The curves are drawn into a
 * memory DC over the panel bitmap and then copied to screen through the key colour. The speed
 * read-out takes the GPS sample just before the play position. Small helpers map times and sensor
 * values to panel pixels and keep the results in int range.
 */
#include "player/SensorViews.h"

#include <cmath>

#include "media/DShowGraph.h"
#include "platform/gdi/BitmapDC.h"
#include "player/PlayerStates.h"

namespace {

// A value of 128 draws 19 pixels above its axis baseline, and -128 draws 19 pixels below it.
constexpr double kValueScale = 19.0 / 128.0;  // panel pixels per sensor unit

struct Axis {
  // A pointer to the sample member this axis plots, so one loop can draw X, Y and Z.
  int CGSensorData::*value;
  int baseline;  // below the panel's top
};
constexpr Axis kAxes[] = {{&CGSensorData::m_nX, 19}, {&CGSensorData::m_nY, 57}, {&CGSensorData::m_nZ, 95}};

// Truncation toward zero that stays defined far outside the panel.
int TruncToPixel(double v) {
  // Written as !(v > -1e9) so that NaN also falls to the low bound.
  if (!(v > -1e9)) return -1000000000;
  if (v > 1e9) return 1000000000;
  return static_cast<int>(v);
}

// Draws a resource bitmap through its key colour; false when the id has no bitmap.
bool PutKeyed(CDC* pDC, UINT id, int x, int y, int width, int height) {
  CBitmap picture;
  if (!picture.LoadBitmap(id)) return false;
  BlitBitmapKeyed(pDC, CRect(x, y, x + width, y + height), picture, CRect(0, 0, width, height), kSensorKeyColor);
  return true;
}

}  // namespace

long long CutDurationMs(long long duration100ns) {
  if (duration100ns <= 0) return 0;
  // Converts to milliseconds through kUnitsPerMs, then cuts to whole seconds: 12345 ms before the
  // cut becomes 12000.
  return duration100ns / kUnitsPerMs / 1000 * 1000;
}

SensorCurvePoint CurvePoint(UINT timeMs, int value, int baseline, double scale, int x0, int y0) {
  SensorCurvePoint p;
  // Time runs left to right at `scale` pixels per ms; positive values rise above the baseline
  // because y grows downward.
  p.x = TruncToPixel(static_cast<double>(timeMs) * scale + x0);
  p.y = TruncToPixel(baseline - value * kValueScale);
  // The test is half-open, so x0 + kSensorPanelWidth itself counts as outside.
  p.inside = p.x >= x0 && p.x < x0 + kSensorPanelWidth && p.y >= y0 && p.y < y0 + kSensorPanelHeight;
  return p;
}

void DrawGSensorCurves(CDC* pDC, int x0, int y0, const GSensorArray& samples, long long durationMs) {
  INT_PTR count = samples.GetSize();
  // A zero or negative duration would give an infinite or negative scale, so nothing is drawn.
  if (count == 0 || durationMs <= 0) return;
  double scale = kSensorPanelWidth / static_cast<double>(durationMs);
  CPen pen(PS_SOLID, 1, kSensorCurveColor);
  CDCStateRestorer restore(pDC);
  // The first sample is moved to wherever it lies; the line from there stays in the panel.
  pDC->IntersectClipRect(x0, y0, x0 + kSensorPanelWidth, y0 + kSensorPanelHeight);
  pDC->SelectObject(&pen);
  for (const Axis& axis : kAxes) {
    int baseline = y0 + axis.baseline;
    const CGSensorData& first = samples[0];
    SensorCurvePoint start = CurvePoint(first.m_nTime, first.*axis.value, baseline, scale, x0, y0);
    pDC->MoveTo(start.x, start.y);
    for (INT_PTR i = 0; i < count; ++i) {
      const CGSensorData& sample = samples[i];
      // Late samples are skipped one at a time rather than ending the loop, so the samples do not
      // have to be in time order.
      if (sample.m_nTime > kSensorCurveLastMs) continue;
      SensorCurvePoint p = CurvePoint(sample.m_nTime, sample.*axis.value, baseline, scale, x0, y0);
      // Points outside the panel are skipped without moving the pen, so the next inside point
      // joins straight to the last one drawn.
      if (p.inside) pDC->LineTo(p.x, p.y);
    }
  }
}

void DrawSensorPanelPicture(CDC* pDC, CBitmap& picture, const GSensorArray& samples, long long durationMs) {
  // The bitmap is reloaded on every call so that an earlier recording's curves do not stay; if the
  // load fails, picture is left empty.
  picture.DeleteObject();
  if (!picture.LoadBitmap(IDB_SENSOR_PANEL)) return;
  CBitmapDC memory(pDC, picture);
  memory.SetBkMode(TRANSPARENT);
  DrawGSensorCurves(&memory, 0, 0, samples, durationMs);
  pDC->TransparentBlt(kSensorPanelX, kSensorPanelY, kSensorPanelWidth, kSensorPanelHeight, &memory, 0, 0,
                      kSensorPanelWidth, kSensorPanelHeight, kSensorKeyColor);
}

INT_PTR SpeedSampleIndex(const GPSArray& samples, UINT posMs) {
  INT_PTR count = samples.GetSize();
  if (count == 0) return -1;
  INT_PTR i = 0;
  while (i < count && samples[i].m_nTime < posMs) ++i;
  return i > 0 ? i - 1 : 0;
}

int SpeedReadoutValue(const GPSArray& samples, UINT posMs) {
  INT_PTR i = SpeedSampleIndex(samples, posMs);
  // With no samples or an invalid fix the read-out shows 0; -1 marks a speed that cannot be an
  // int, and DrawSpeedReadout then draws nothing.
  if (i < 0 || !samples[i].m_bValid) return 0;
  double speed = samples[i].m_dSpeed;
  // A corrupt chunk can carry anything; only what converts to int is shown.
  if (!(speed > -2147483649.0 && speed < 2147483648.0)) return -1;
  return static_cast<int>(speed);
}

bool SpeedDigits(int value, int digits[3]) {
  if (value < 0) return false;
  // Only the last three digits are shown: 1234 draws 234, and 7 draws 007.
  digits[0] = value / 100 % 10;
  digits[1] = value / 10 % 10;
  digits[2] = value % 10;
  return true;
}

// The same 198-pixel drop as the map buttons in NormalLayout: 445 above the small map, 643
// otherwise.
CPoint SpeedReadoutOrigin(int mapMode) { return mapMode == MAP_MODE_SMALL ? CPoint(830, 445) : CPoint(830, 643); }

void DrawSpeedReadout(CDC* pDC, int value, CPoint origin) {
  int digits[3];
  if (!SpeedDigits(value, digits)) return;
  CBitmap canvasBits;
  // The digits are composed off screen so the read-out lands in one keyed blit; if the bitmap
  // cannot be made, nothing is drawn.
  if (!canvasBits.CreateCompatibleBitmap(pDC, kSpeedReadoutWidth, kSpeedDigitHeight)) return;
  CBitmapDC canvas(pDC, canvasBits);
  canvas.SetBkMode(TRANSPARENT);
  // Digit n uses bitmap IDB_SPEED_DIGIT0 + n, so the ten digit ids have to be consecutive.
  for (int i = 0; i < 3; ++i)
    PutKeyed(&canvas, IDB_SPEED_DIGIT0 + static_cast<UINT>(digits[i]), i * kSpeedDigitWidth, 0, kSpeedDigitWidth,
             kSpeedDigitHeight);
  pDC->TransparentBlt(origin.x, origin.y, kSpeedReadoutWidth, kSpeedDigitHeight, &canvas, 0, 0, kSpeedReadoutWidth,
                      kSpeedDigitHeight, kSensorKeyColor);
}
