/*
 * Tests the sensor-panel drawing helpers and the speed read-out. It covers the curve geometry
 * (CutDurationMs, CurvePoint), DrawGSensorCurves on a GdiTestCanvas, and DrawSensorPanelPicture,
 * which draws the panel picture with its curves. For the read-out it tests SpeedReadoutValue,
 * SpeedDigits and the drawing of the digit bitmaps. Extent and CountIn scan the canvas for one
 * colour, and BitmapPixel reads a pixel of a resource bitmap so drawn pixels can be compared with
 * their source.
 */
#include "player/SensorViews.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "player/PlayerStates.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace {

// Curves are checked by their exact colour. Canvases filled with kRed show any pixel that no
// drawing touched.
constexpr COLORREF kAmber = kSensorCurveColor;
constexpr COLORREF kRed = RGB(200, 0, 0);

void AddG(GSensorArray& arr, UINT time, int x, int y = 0, int z = 0) {
  CGSensorData s(x, y, z, time);
  arr.Add(s);
}

void AddGps(GPSArray& arr, UINT time, double speed, int valid = 1) {
  CGPSData s;
  s.m_bValid = valid;
  s.m_dSpeed = speed;
  s.m_nTime = time;
  arr.Add(s);
}

// The extent of one colour inside a rectangle of the canvas; empty when absent.
CRect Extent(const GdiTestCanvas& c, COLORREF color, CRect area) {
  // The rectangle starts inverted, so the first match sets all four sides. Right and bottom are
  // exclusive (x + 1, y + 1). If left is still INT_MAX, nothing matched and an empty CRect is
  // returned.
  CRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (c.At(x, y) == color)
        r = CRect(std::min<int>(r.left, x), std::min<int>(r.top, y), std::max<int>(r.right, x + 1),
                  std::max<int>(r.bottom, y + 1));
  return r.left == INT_MAX ? CRect() : r;
}

int CountIn(const GdiTestCanvas& c, COLORREF color, CRect area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += c.At(x, y) == color;
  return n;
}

COLORREF BitmapPixel(UINT id, int x, int y) {
  CBitmap bm;
  // If the resource does not load, the function returns CLR_INVALID instead of reading a pixel.
  if (!bm.LoadBitmap(id)) return CLR_INVALID;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // GetPixel needs the bitmap selected into a memory DC. The old bitmap goes back in before the DC
  // and bitmap are destroyed.
  CBitmap* old = dc.SelectObject(&bm);
  COLORREF c = dc.GetPixel(x, y);
  dc.SelectObject(old);
  return c;
}

const CRect kPanel(0, 0, kSensorPanelWidth, kSensorPanelHeight);

}  // namespace

TEST(SensorCurvesTest, PointsFollowTimeAndValue) {
  // CutDurationMs takes 100-ns units and cuts to whole seconds in ms: 599000000 is 59.9 s and
  // gives 59000. 9990000 is 0.999 s and gives 0, and any negative value gives 0.
  EXPECT_EQ(CutDurationMs(599000000), 59000);  // 59.9 s
  EXPECT_EQ(CutDurationMs(9990000), 0);
  EXPECT_EQ(CutDurationMs(-10000000), 0);
  // 370 px of panel width spread over 59000 ms.
  double scale = 370.0 / 59000;
  // In these numbers a value of ±120 moves the point about 17.8 px from the band's middle line,
  // and the result is truncated. So 120 on middle 19 gives 19 − 17.8 → 1, and −120 on middle 119
  // gives 136.8 → 136.
  SensorCurvePoint top = CurvePoint(0, 120, 19, scale, 0, 0);
  EXPECT_EQ(top.x, 0);
  EXPECT_EQ(top.y, 1);
  EXPECT_TRUE(top.inside);
  EXPECT_EQ(CurvePoint(0, -120, 19 + 100, scale, 0, 100).y, 136);
  // x is time × scale: 59000 ms maps to exactly 370, the first column past a 370-wide panel, so it
  // is outside. 58900 ms maps to 369.4 and is inside; 59500 maps past 370.
  EXPECT_FALSE(CurvePoint(59500, 0, 19, scale, 0, 0).inside);  // right of the panel
  EXPECT_EQ(CurvePoint(59000, 0, 19, scale, 0, 0).x, 370);
  EXPECT_FALSE(CurvePoint(59000, 0, 19, scale, 0, 0).inside);
  EXPECT_TRUE(CurvePoint(58900, 0, 19, scale, 0, 0).inside);
  // Far away points stay defined and outside.
  EXPECT_FALSE(CurvePoint(UINT_MAX, INT_MIN, 19, 1e9, 0, 0).inside);
}

TEST(SensorCurvesTest, EachAxisDrawsInItsOwnBand) {
  GdiTestCanvas c(kSensorPanelWidth, kSensorPanelHeight);
  GSensorArray g;
  AddG(g, 0, 120, 0, -120);
  AddG(g, 30000, -120, 60, 120);
  AddG(g, 59000, 0, 0, 0);
  // A 60000 ms duration gives 370/60000 px per ms, so 30000 ms maps to x 185 and 59000 ms to 363.8
  // → 363. The three bands are 38 px tall, with middles at 19, 57 and 95. Y = 60 gives 57 − 8.9 →
  // 48, and Z = ±120 gives 77 and 112.
  DrawGSensorCurves(&c.dc, 0, 0, g, 60000);
  // X from (0, 1) to (185, 36), then to (363, 19), which is not drawn itself.
  EXPECT_EQ(c.At(0, 1), kAmber);
  EXPECT_EQ(c.At(185, 36), kAmber);
  EXPECT_EQ(Extent(c, kAmber, CRect(0, 0, 370, 38)), CRect(0, 1, 363, 37));
  EXPECT_EQ(Extent(c, kAmber, CRect(0, 38, 370, 76)), CRect(0, 48, 363, 58));
  EXPECT_EQ(Extent(c, kAmber, CRect(0, 76, 370, 114)), CRect(0, 77, 363, 113));
  EXPECT_EQ(c.At(0, 112), kAmber);  // Z -120: 95 + 17.8
}

// At 600000 ms per 370 px, the five-minute sample at 300000 ms lands on x 185. The samples after
// it are dropped, so the line ends there.
TEST(SensorCurvesTest, SamplesAfterFiveMinutesAreLeftOut) {
  GdiTestCanvas c(kSensorPanelWidth, kSensorPanelHeight);
  GSensorArray g;
  AddG(g, 0, 0);
  AddG(g, 300000, 120);
  AddG(g, 300001, -120);
  AddG(g, 500000, 0);
  DrawGSensorCurves(&c.dc, 0, 0, g, 600000);
  // The line reaches x 185 (300000 ms) and goes no further.
  EXPECT_EQ(Extent(c, kAmber, CRect(0, 0, 370, 38)).right, 185);
}

TEST(SensorCurvesTest, NoDurationOrNoSamplesDrawNothing) {
  GdiTestCanvas c(kSensorPanelWidth, kSensorPanelHeight);
  GSensorArray g;
  // An empty array draws nothing. With samples, a zero duration and a 0.999 s duration (cut to 0)
  // also draw nothing; the amber count checks all three.
  DrawGSensorCurves(&c.dc, 0, 0, g, 60000);
  AddG(g, 0, 50);
  AddG(g, 500, -50);
  DrawGSensorCurves(&c.dc, 0, 0, g, 0);
  DrawGSensorCurves(&c.dc, 0, 0, g, CutDurationMs(9990000));  // 0.999 s
  EXPECT_EQ(c.Count(kAmber), 0);
  // A duration cut to whole seconds: 59.9 s leaves a sample at 59.5 s outside.
  AddG(g, 59500, 120);
  // 59.9 s is cut to 59000 ms, so the sample at 59500 ms would map to about 373. It is left out,
  // and the extent stays left of 370.
  DrawGSensorCurves(&c.dc, 0, 0, g, CutDurationMs(599000000));
  EXPECT_LT(Extent(c, kAmber, kPanel).right, 370);
}

TEST(SensorCurvesTest, HostileSamplesStayInsideThePanel) {
  // Drawn on a window-sized canvas at the panel's place, the way a tick draws them.
  GdiTestCanvas c(600, 700, kRed);
  GSensorArray g;
  CGSensorData wild;  // not clamped, as no reader makes it
  wild.m_nX = 1000;
  wild.m_nY = -1000;
  wild.m_nTime = 65535;  // right of a one-minute recording: the curves start out there
  g.Add(wild);
  AddG(g, 1000, 10, 10, 10);
  AddG(g, 2000, -10, -10, -10);
  CGSensorData late(0, 0, 0, UINT_MAX);
  g.Add(late);
  // The array starts with an unclamped sample at 65535 ms, beyond the one-minute duration, and
  // ends with one at UINT_MAX. Only the two small samples between them fall inside.
  DrawGSensorCurves(&c.dc, kSensorPanelX, kSensorPanelY, g, 60000);
  CRect panel(kSensorPanelX, kSensorPanelY, kSensorPanelX + kSensorPanelWidth, kSensorPanelY + kSensorPanelHeight);
  EXPECT_GT(CountIn(c, kAmber, panel), 0);
  EXPECT_EQ(c.Count(kAmber), CountIn(c, kAmber, panel));
  // The DC's pen and clipping are its own again.
  c.dc.MoveTo(0, 0);
  c.dc.LineTo(10, 0);
  EXPECT_EQ(c.At(5, 0), RGB(0, 0, 0));
}

TEST(SensorPanelTest, PictureIsReloadedWithItsCurvesAndPutKeyed) {
  GdiTestCanvas c(1022, 682, kRed);
  CBitmap picture;
  GSensorArray g;
  AddG(g, 0, 120);
  AddG(g, 60000, 120);
  // With a 120000 ms duration, the sample at 60000 ms maps to x 185. That is why the amber extent
  // ends at kSensorPanelX + 185.
  DrawSensorPanelPicture(&c.dc, picture, g, 120000);
  EXPECT_EQ(c.At(kSensorPanelX + 100, kSensorPanelY + 1), kAmber);
  // The panel's corner pixel is in the key colour, so it is not copied and the red background
  // shows through.
  EXPECT_EQ(c.At(kSensorPanelX, kSensorPanelY), kRed);  // the rounded corner is key green
  EXPECT_EQ(c.At(kSensorPanelX + 60, kSensorPanelY + 60), BitmapPixel(IDB_SENSOR_PANEL, 60, 60));
  EXPECT_EQ(Extent(c, kAmber, CRect(0, 0, 1022, 682)).right, kSensorPanelX + 185);

  // The kept picture holds the curves; the next drawing starts from a clean picture.
  GdiTestCanvas kept(kSensorPanelWidth, kSensorPanelHeight);
  // Copies the picture that DrawSensorPanelPicture kept into a canvas, so its pixels can be read.
  CDC src;
  src.CreateCompatibleDC(nullptr);
  CBitmap* old = src.SelectObject(&picture);
  kept.dc.BitBlt(0, 0, kSensorPanelWidth, kSensorPanelHeight, &src, 0, 0, SRCCOPY);
  src.SelectObject(old);
  EXPECT_EQ(kept.At(100, 1), kAmber);
  // With no samples, pixel (100, 1) shows the bitmap's own colour again. So the previous curves
  // were not kept in the picture that gets drawn next.
  g.RemoveAll();
  DrawSensorPanelPicture(&c.dc, picture, g, 120000);
  EXPECT_EQ(c.At(kSensorPanelX + 100, kSensorPanelY + 1), BitmapPixel(IDB_SENSOR_PANEL, 100, 1));
}

TEST(SpeedReadoutTest, ValueOfTheSampleBeforeThePosition) {
  GPSArray gps;
  // An empty array reads 0.
  EXPECT_EQ(SpeedReadoutValue(gps, 500), 0);
  AddGps(gps, 1000, 57.9);
  AddGps(gps, 2000, 1234.0);
  AddGps(gps, 3000, 88.0, 0);
  // The speed is truncated, 57.9 to 57. A position before the first sample reads the first sample.
  EXPECT_EQ(SpeedReadoutValue(gps, 0), 57);     // before the first: the first
  EXPECT_EQ(SpeedReadoutValue(gps, 2000), 57);  // exactly at a sample: the one before
  EXPECT_EQ(SpeedReadoutValue(gps, 2001), 1234);
  EXPECT_EQ(SpeedReadoutValue(gps, 90000), 0);  // the last one, not valid
  // Any position past the last sample reads that last sample, which is invalid here, so the result
  // is 0.
  EXPECT_EQ(SpeedReadoutValue(gps, 0xFFFFFFFFu), 0);
}

TEST(SpeedReadoutTest, SpeedsThatAreNoNumberDrawNothing) {
  // NaN, both infinities and ±3e9 (beyond int) each give −1, meaning nothing is drawn. A small
  // negative such as −0.5 truncates to 0.
  for (double bad :
       {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), 3e9, -3e9}) {
    GPSArray gps;
    AddGps(gps, 0, bad);
    EXPECT_EQ(SpeedReadoutValue(gps, 10), -1) << bad;
  }
  GPSArray gps;
  AddGps(gps, 0, -0.5);
  EXPECT_EQ(SpeedReadoutValue(gps, 10), 0);
}

TEST(SpeedReadoutTest, ThreeDigitsWithLeadingZeros) {
  int d[3];
  // The result is always three digits with leading zeros. 1234 keeps only its last three digits,
  // 2, 3, 4, and −1 is refused.
  ASSERT_TRUE(SpeedDigits(57, d));
  EXPECT_EQ((std::vector<int>{d[0], d[1], d[2]}), (std::vector<int>{0, 5, 7}));
  ASSERT_TRUE(SpeedDigits(1234, d));
  EXPECT_EQ((std::vector<int>{d[0], d[1], d[2]}), (std::vector<int>{2, 3, 4}));
  ASSERT_TRUE(SpeedDigits(0, d));
  EXPECT_EQ((std::vector<int>{d[0], d[1], d[2]}), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(SpeedDigits(-1, d));
}

TEST(SpeedReadoutTest, DigitPicturesOnBlackAtTheReadoutPlace) {
  for (int mapMode : {MAP_MODE_NONE, MAP_MODE_SMALL}) {
    GdiTestCanvas c(1022, 682, kRed);
    // With the small map the read-out sits at (830, 445); for MAP_MODE_NONE it is at (830, 643).
    CPoint at = SpeedReadoutOrigin(mapMode);
    EXPECT_EQ(at, mapMode == MAP_MODE_SMALL ? CPoint(830, 445) : CPoint(830, 643));
    DrawSpeedReadout(&c.dc, 1234, at);
    const int shown[3] = {2, 3, 4};
    int inked = 0;
    for (int i = 0; i < 3; ++i)
      for (int y = 0; y < kSpeedDigitHeight; ++y)
        for (int x = 0; x < kSpeedDigitWidth; ++x) {
          // The digits stand 10 px apart. Key-coloured pixels of a digit bitmap come out black, so
          // the 30×15 read-out area is covered completely, and the red count proves nothing else
          // was touched.
          COLORREF src = BitmapPixel(IDB_SPEED_DIGIT0 + shown[i], x, y);
          COLORREF want = src == kSensorKeyColor ? RGB(0, 0, 0) : src;
          inked += src != kSensorKeyColor;
          ASSERT_EQ(c.At(at.x + i * 10 + x, at.y + y), want) << i << " " << x << "," << y;
        }
    EXPECT_GT(inked, 30);
    EXPECT_EQ(CountIn(c, kRed, CRect(at, CSize(30, 15))), 0);
    EXPECT_EQ(c.Count(kRed), 1022 * 682 - 30 * 15);
    // A negative value leaves the read-out as it was.
    DrawSpeedReadout(&c.dc, 0, at);
    COLORREF zero = c.At(at.x + 5, at.y + 7);
    // A value of −1 draws nothing, so the pixel drawn for 0 just before is still there.
    DrawSpeedReadout(&c.dc, -1, at);
    EXPECT_EQ(c.At(at.x + 5, at.y + 7), zero);
  }
}
