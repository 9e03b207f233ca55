/*
 * Tests how the player dialog loads sensor data from a recording on a loader thread and shows it
 * as curves in the sensor panel and as a three-digit speed read-out. Each test builds a recording
 * with Drive and Write, opens and loads it with OpenAndLoad, then reads window pixels through the
 * harness. Areas are often first painted with Mark so that untouched pixels can be told from
 * redrawn ones. A named pipe from MakeFifo holds the loader inside its open, so tests can stop it,
 * overtake it with a newer load, or destroy the window before ReleaseFifo lets it go on. Tests
 * join the loader thread before pumping, so its work is finished when the window's messages are
 * handled.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/win/WaitCursor.h"
#include "player/SensorViews.h"
#include "tests/player/PlayerDlgFixture.h"
#include "tests/support/recording/RiffWriter.h"

namespace {

using playertest::PlayerDlgFixture;

constexpr COLORREF kAmber = kSensorCurveColor;
// Any pixel still this colour after a step was not drawn over by the dialog.
constexpr COLORREF kMarker = RGB(1, 2, 3);
// Top-left of the first digit of the speed read-out; ShowsDigits places the other two digits to
// its right.
const CPoint kReadout(830, 643);

// Each speed becomes one sample, ten seconds after the previous one from a fixed base. X
// alternates between -120 and 120, starting at -120, so the X curve zigzags between its extremes;
// {10, 20, 30} gives x -120, 120, -120 at 0, 10 and 20 s.
std::vector<testrec::SensorSample> Drive(std::initializer_list<float> speeds) {
  std::vector<testrec::SensorSample> samples;
  uint32_t s = 0;
  for (float speed : speeds) {
    testrec::SensorSample sample;
    sample.seconds = 1700000000u + s;
    // size() is the index of the sample being built, so even indices get -120 and odd ones 120.
    sample.x = samples.size() % 2 ? 120.0f : -120.0f;
    sample.speed = speed;
    samples.push_back(sample);
    s += 10;
  }
  return samples;
}

class TavrenPlayerDlgSensorsTest : public PlayerDlgFixture {
protected:
  CString Write(const std::string& name, const std::vector<testrec::SensorSample>& samples) {
    std::string path = temp.File(name);
    testrec::WriteBytes(path, testrec::SensorAvi(samples));
    return CString(path.c_str());
  }

  // A recording opened in the graph (one minute long) and its sensors loaded to the end.
  void OpenAndLoad(const CString& path) {
    // The duration is in 100-ns units, so 600000000 is 60 s, which SensorDurationMs must report as
    // 60000.
    fakegraph::TheWorld().duration = 600000000;
    ASSERT_EQ(dlg->m_player.Open(path), 1);
    ASSERT_EQ(dlg->SensorDurationMs(), 60000);
    ASSERT_TRUE(dlg->StartDataStreamLoader(path));
    JoinLoader();
    Pump();
  }

  void JoinLoader() {
    // With no loader started the pointer is null and there is nothing to wait for; otherwise the
    // wait has no timeout, so a loader that never ends hangs the test.
    if (dlg->m_pLoaderThread) WaitForSingleObject(dlg->m_pLoaderThread->m_hThread, INFINITE);
  }

  // A path whose opening blocks the loader until ReleaseFifo.
  CString MakeFifo() {
    // Kept in a member so ReleaseFifo opens the same path.
    fifo = temp.File("slow.avi");
    // Opening a FIFO for reading blocks until a writer opens it, which is what holds the loader.
    mkfifo(fifo.c_str(), 0600);
    return CString(fifo.c_str());
  }
  // Opening the write end blocks until the loader has opened the read end; closing it at once
  // gives the loader end-of-file, so it reads an empty recording.
  void ReleaseFifo() { close(open(fifo.c_str(), O_WRONLY)); }

  COLORREF At(int x, int y) { return harness.Pixel(Hwnd(), CPoint(x, y)); }
  // Right and bottom edges are exclusive, so a 30 x 15 rect has 450 pixels at most.
  int CountIn(CRect area, COLORREF color) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += At(x, y) == color;
    return n;
  }
  // Paints straight through a client DC, outside WM_PAINT, so only later drawing by the dialog can
  // cover it.
  void Mark(CRect area) {
    CClientDC dc(dlg.get());
    dc.FillSolidRect(&area, kMarker);
  }
  // The read-out at `at` shows the three digit pictures on black.
  bool ShowsDigits(CPoint at, int d0, int d1, int d2) {
    const int digits[3] = {d0, d1, d2};
    for (int i = 0; i < 3; ++i) {
      CBitmap bm;
      // The digit picture is found by adding the digit to IDB_SPEED_DIGIT0, so the ten resources
      // need consecutive ids.
      bm.LoadBitmap(IDB_SPEED_DIGIT0 + static_cast<UINT>(digits[i]));
      CDC src;
      src.CreateCompatibleDC(nullptr);
      CBitmap* old = src.SelectObject(&bm);
      bool same = true;
      for (int y = 0; y < kSpeedDigitHeight && same; ++y)
        for (int x = 0; x < kSpeedDigitWidth && same; ++x) {
          COLORREF pixel = src.GetPixel(x, y);
          // Key-coloured pixels of the picture must show as black and all others unchanged; digit
          // i starts i * kSpeedDigitWidth to the right of `at`.
          same = At(at.x + i * kSpeedDigitWidth + x, at.y + y) == (pixel == kSensorKeyColor ? RGB(0, 0, 0) : pixel);
        }
      // The old bitmap goes back in before bm is destroyed; the first mismatching digit ends the
      // check.
      src.SelectObject(old);
      if (!same) return false;
    }
    return true;
  }
  void SmallMap() {
    // The mode is set before SetLayoutMode so the layout is made for the small map.
    dlg->m_nMapMode = MAP_MODE_SMALL;
    dlg->SetLayoutMode(WINDOW_MODE_NORMAL);
    Pump();
  }

  const CRect panel{CPoint(kSensorPanelX, kSensorPanelY), CSize(kSensorPanelWidth, kSensorPanelHeight)};
  std::string fifo;
};

TEST_F(TavrenPlayerDlgSensorsTest, TheFinishedLoadDrawsTheWholeCurvesIntoThePanel) {
  OpenAndLoad(Write("rec.avi", Drive({10, 20, 30, 40})));
  // X swings from -120 to 120 every ten seconds: 61.67 pixels apart, down to y 36, up to 1.
  EXPECT_EQ(At(kSensorPanelX, kSensorPanelY + 36), kAmber);
  EXPECT_EQ(At(kSensorPanelX + 61, kSensorPanelY + 1), kAmber);
  // At 61.67 pixels per ten seconds the 30 s sample lies at 3 x 61.67 = 185, so nothing amber may
  // appear from column 186 on.
  CRect right(kSensorPanelX + 186, kSensorPanelY, panel.right, panel.bottom);
  EXPECT_EQ(CountIn(right, kAmber), 0);  // the last sample, at 30 s, ends the curves
  // A repaint puts back the same picture.
  Mark(panel);
  // The marker covers the panel, so the amber pixel seen after this repaint must be drawn again
  // from the loaded data.
  dlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Pump();
  EXPECT_EQ(At(kSensorPanelX + 61, kSensorPanelY + 1), kAmber);
  // Any wait cursor shown for the load has been ended again.
  EXPECT_EQ(platform::WaitCursorCount(), 0);
}

TEST_F(TavrenPlayerDlgSensorsTest, TheTickShowsTheSpeedBeforeThePositionAndNewCurves) {
  OpenAndLoad(Write("rec.avi", Drive({57.9f, 1234.0f, 7.0f})));
  // Positions are in milliseconds. Speed 57.9 shows as 0 5 7: the fraction is dropped and the
  // number padded to three digits.
  dlg->UpdateSpeedAndSensor(0);
  EXPECT_TRUE(ShowsDigits(kReadout, 0, 5, 7));
  dlg->UpdateSpeedAndSensor(10000);  // exactly at the second sample: still the first
  EXPECT_TRUE(ShowsDigits(kReadout, 0, 5, 7));
  dlg->UpdateSpeedAndSensor(10001);
  // 1234 shows as 2 3 4: only the three lowest digits appear.
  EXPECT_TRUE(ShowsDigits(kReadout, 2, 3, 4));
  dlg->UpdateSpeedAndSensor(999999);
  // Past the last sample, at 20 s, its speed 7 stays shown.
  EXPECT_TRUE(ShowsDigits(kReadout, 0, 0, 7));

  // The curves are drawn on the window only when the sample count changed.
  EXPECT_EQ(dlg->m_nDrawnSensorCount, 3);
  Mark(panel);
  dlg->UpdateSpeedAndSensor(0);
  // The count still matches the three loaded samples, so the marker is not painted over.
  EXPECT_EQ(CountIn(panel, kAmber), 0);
  // Zeroing the drawn count makes the next tick draw the curves again.
  dlg->m_nDrawnSensorCount = 0;
  dlg->UpdateSpeedAndSensor(0);
  EXPECT_GT(CountIn(panel, kAmber), 100);
}

TEST_F(TavrenPlayerDlgSensorsTest, NothingIsDrawnOverTheLargeMapOrInTheFullWindow) {
  OpenAndLoad(Write("rec.avi", Drive({57.9f, 80})));
  CRect readout(kReadout, CSize(30, 15));
  // First the normal window with the large map, then the full window with no map.
  for (auto mode :
       {std::make_pair(WINDOW_MODE_NORMAL, MAP_MODE_LARGE), std::make_pair(WINDOW_MODE_FULL, MAP_MODE_NONE)}) {
    dlg->m_nWindowMode = mode.first;
    dlg->m_nMapMode = mode.second;
    // Zeroed so the curves would be due for drawing if drawing were allowed in this mode.
    dlg->m_nDrawnSensorCount = 0;
    Mark(readout);
    Mark(panel);
    dlg->UpdateSpeedAndSensor(5000);
    dlg->SendMessage(WM_REDRAW_SENSORPANEL);
    // Neither the tick nor the redraw message touched a single marked pixel.
    EXPECT_EQ(CountIn(readout, kMarker), 30 * 15);
    EXPECT_EQ(CountIn(panel, kMarker), kSensorPanelWidth * kSensorPanelHeight);
  }
  // Above the small map the read-out moves up.
  dlg->m_nWindowMode = WINDOW_MODE_NORMAL;
  dlg->m_nMapMode = MAP_MODE_SMALL;
  CRect high(CPoint(830, 445), CSize(30, 15));
  Mark(high);
  dlg->UpdateSpeedAndSensor(5000);
  // With the small map the tick draws the digits at y 445 instead.
  EXPECT_EQ(CountIn(high, kMarker), 0);
}

TEST_F(TavrenPlayerDlgSensorsTest, AStopInTheFullWindowLeavesThePanelForTheNormalWindow) {
  OpenAndLoad(Write("rec.avi", Drive({10, 20, 30, 40})));
  dlg->OnBnClickedExtend();
  Pump();
  Mark(panel);
  // The stop does not paint the panel while the full window hides it.
  dlg->StopPlayback();
  EXPECT_EQ(CountIn(panel, kMarker), kSensorPanelWidth * kSensorPanelHeight);
  // Back in the normal window the panel shows, without the closed recording's curves.
  dlg->OnBnClickedExtend();
  Pump();
  // The panel is repainted, but the stop has cleared the curves, so none are drawn.
  EXPECT_EQ(CountIn(panel, kMarker), 0);
  EXPECT_EQ(CountIn(panel, kAmber), 0);
}

TEST_F(TavrenPlayerDlgSensorsTest, ARecordingWithoutGpsPutsTheSmallMapAway) {
  SmallMap();
  ASSERT_EQ(dlg->m_nMapMode, MAP_MODE_SMALL);
  OpenAndLoad(CString(temp.File("no-such.avi").c_str()));
  // The recording cannot be read, so it has no GPS and the map mode drops to none.
  EXPECT_EQ(dlg->m_nMapMode, MAP_MODE_NONE);
  // With no map the file list takes the full height of 508, widened by the scroll bar.
  EXPECT_EQ(Rect(IDC_LIST_FILES), CRect(CPoint(695, 126), CSize(308 + g_cxVScroll, 508)));
  EXPECT_EQ(RectOf(dlg->m_wndMap.GetSafeHwnd()).Size(), CSize(0, 0));
  EXPECT_EQ(RectOf(dlg->m_btnLargeMap.GetSafeHwnd()), CRect(CPoint(937, 639), CSize(36, 22)));
  EXPECT_EQ(RectOf(dlg->m_btnShowMap.GetSafeHwnd()), CRect(CPoint(973, 639), CSize(37, 22)));
  EXPECT_EQ(::GetFocus(), dlg->m_listFiles.GetSafeHwnd());
  // The read-out shows zeros from the next tick.
  dlg->UpdateSpeedAndSensor(1000);
  EXPECT_TRUE(ShowsDigits(kReadout, 0, 0, 0));
}

TEST_F(TavrenPlayerDlgSensorsTest, ARecordingWithoutGpsBringsTheLargeMapBackToTheNormalWindow) {
  dlg->m_nMapMode = MAP_MODE_LARGE;
  dlg->SetLayoutMode(LAYOUT_LARGE_MAP);
  Pump();
  OpenAndLoad(CString(temp.File("no-such.avi").c_str()));
  EXPECT_EQ(dlg->m_nMapMode, MAP_MODE_NONE);
  EXPECT_EQ(dlg->m_nWindowMode, WINDOW_MODE_NORMAL);
  EXPECT_TRUE(Visible(IDC_LIST_FILES));
  EXPECT_EQ(RectOf(dlg->m_wndMap.GetSafeHwnd()).Size(), CSize(0, 0));
  EXPECT_NE(CountIn(panel, At(kSensorPanelX + 60, kSensorPanelY + 60)), 0);
}

TEST_F(TavrenPlayerDlgSensorsTest, AStopDuringTheParseLeavesMapAndPanelAlone) {
  SmallMap();
  // The loader blocks opening this pipe until ReleaseFifo.
  CString slow = MakeFifo();
  fakegraph::TheWorld().duration = 600000000;
  ASSERT_TRUE(dlg->StartDataStreamLoader(slow));
  EXPECT_FALSE(dlg->StartDataStreamLoader(slow));  // no second loader while one runs
  // The stop flag is set while the loader still waits for its data.
  dlg->m_bStopLoader = 1;
  ReleaseFifo();
  JoinLoader();
  Mark(panel);
  Pump();
  EXPECT_EQ(dlg->m_nMapMode, MAP_MODE_SMALL);
  EXPECT_EQ(CountIn(panel, kMarker), kSensorPanelWidth * kSensorPanelHeight);
  // Preset to 1 so that a failed GetExitCodeThread cannot pass as a zero exit code.
  DWORD code = 1;
  GetExitCodeThread(dlg->m_pLoaderThread->m_hThread, &code);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(platform::WaitCursorCount(), 0);
}

TEST_F(TavrenPlayerDlgSensorsTest, AResultOvertakenByANewerOpenIsDropped) {
  SmallMap();
  // The first recording has GPS; its result arrives while the second, without any, is
  // still being opened. Applied then, it would see no GPS and put the map away.
  CString first = Write("rec.avi", Drive({30, 40}));
  ASSERT_TRUE(dlg->StartDataStreamLoader(first));
  // The first result is left unhandled: no Pump before the second load starts.
  JoinLoader();
  ASSERT_TRUE(dlg->StartDataStreamLoader(MakeFifo()));
  // This Pump handles the first recording's result, which is dropped, so the small map stays.
  Pump();
  EXPECT_EQ(dlg->m_nMapMode, MAP_MODE_SMALL);
  ReleaseFifo();
  JoinLoader();
  Pump();
  EXPECT_EQ(dlg->m_nMapMode, MAP_MODE_NONE);
  // None of the first recording's samples are kept.
  EXPECT_EQ(dlg->m_textData.m_arrGSensor.GetSize(), 0);
}

TEST_F(TavrenPlayerDlgSensorsTest, AResultOvertakenByAStopIsDropped) {
  SmallMap();
  ASSERT_TRUE(dlg->StartDataStreamLoader(CString(temp.File("no-such.avi").c_str())));
  JoinLoader();
  dlg->m_bStopLoader = 1;  // as a stop sets it before its result is handled
  Pump();
  // The result, which would put the map away for a recording without GPS, is not applied.
  EXPECT_EQ(dlg->m_nMapMode, MAP_MODE_SMALL);
}

TEST_F(TavrenPlayerDlgSensorsTest, TheWindowGoesWhileTheLoaderStillParses) {
  ASSERT_TRUE(dlg->StartDataStreamLoader(MakeFifo()));
  // ReleaseFifo blocks until the loader opens the pipe, and Destroy blocks joining the loader, so
  // the release must run on its own thread.
  std::thread release([this] { ReleaseFifo(); });
  Destroy();  // stops and joins the loader
  release.join();
  Pump();
  EXPECT_EQ(platform::WaitCursorCount(), 0);
}

}  // namespace
