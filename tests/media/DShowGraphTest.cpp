// The graph object's logic over scripted filters: builds, routing, transport and teardown.
#include <gtest/gtest.h>

#include "media/DShowGraph.h"
#include "tests/support/FakeMediaGraph.h"

namespace {

using fakegraph::TheWorld;

// Pane(1) is 0x3001 and Pane(2) is 0x3002: two distinct handles for the graph's two video panes.
HWND Pane(int n) { return reinterpret_cast<HWND>(static_cast<intptr_t>(0x3000 + n)); }

class DShowGraphTest : public ::testing::Test {
protected:
  void SetUp() override { fakegraph::Install(); }
  void TearDown() override {
    // The graph goes first so that it releases its fake filters while the fakes are still
    // installed.
    m_graph.reset();
    fakegraph::Uninstall();
  }

  // Each call replaces any earlier graph with a fresh two-pane one, and calls ResetState(0) before
  // OpenFile as the player does.
  HRESULT Open(const wchar_t* path = L"/card/rec.avi") {
    m_graph = std::make_unique<CDShowGraph>(2, Pane(1), Pane(2));
    m_graph->ResetState(0);
    return m_graph->OpenFile(path);
  }

  std::unique_ptr<CDShowGraph> m_graph;
};

// The window reads PlayState as these numbers; the other tests use the names.
TEST(PlayStateTest, NamesHoldTheirNumbers) {
  EXPECT_EQ(PLAY_STATE_RUNNING, 0);
  EXPECT_EQ(PLAY_STATE_PAUSED, 1);
  EXPECT_EQ(PLAY_STATE_STOPPED, 2);
  EXPECT_EQ(PLAY_STATE_NO_GRAPH, 3);
}

TEST_F(DShowGraphTest, TwoStreamsRouteInPinOrder) {
  // The default fake splitter has two video pins followed by a sound pin.
  ASSERT_EQ(Open(), S_OK);
  EXPECT_EQ(m_graph->m_nVideoStreams, 2);
  EXPECT_EQ(m_graph->PlayState, PLAY_STATE_STOPPED);
  EXPECT_EQ(m_graph->m_bPrepared, 1);
  EXPECT_EQ(m_graph->m_llDuration, 50000000);
  auto& w = TheWorld();
  // The sound renderer uses up two attempts on the video pins before it gets the sound.
  EXPECT_TRUE(w.Logged("Connect Splitter#1 DirectSound Audio Renderer#0"));
  EXPECT_TRUE(w.Logged("Connect Splitter#2 DirectSound Audio Renderer#0"));
  EXPECT_TRUE(w.Logged("Connect Splitter#3 DirectSound Audio Renderer#0"));
  EXPECT_TRUE(w.Logged("Connect Splitter#1 FFDShow Decoder1#0"));
  EXPECT_TRUE(w.Logged("Connect Splitter#2 FFDShow Decoder2#0"));
  EXPECT_TRUE(w.Logged("Connect Color Space Convertor 2#1 Mixing Renderer9-2#0"));
  // StopWhenReady ends a good build, which leaves the graph stopped and prepared.
  EXPECT_TRUE(w.Logged("StopWhenReady"));
}

TEST_F(DShowGraphTest, SoundAfterThreeOtherPinsIsNeverConnected) {
  // Two video pins and two text pins come before the sound pin, at position 5.
  TheWorld().splitterPins = {MEDIATYPE_Video, MEDIATYPE_Video, MEDIATYPE_Text, MEDIATYPE_Text, MEDIATYPE_Audio};
  ASSERT_EQ(Open(), S_OK);
  // Splitter connects minus the two decoder connects leaves the sound renderer's attempts: pins 1,
  // 2 and 3, then it gives up before pin 5.
  EXPECT_EQ(TheWorld().Count("Connect Splitter#") - TheWorld().Count("Connect Splitter#1 FFDShow") -
                TheWorld().Count("Connect Splitter#2 FFDShow"),
            3);
  EXPECT_FALSE(TheWorld().Logged("Connect Splitter#5 DirectSound Audio Renderer#0"));
}

TEST_F(DShowGraphTest, StreamCountsOtherThanOneOrTwoFailTheOpen) {
  // Three video streams are counted, but the build stops before any decoder is added, and the
  // graph is left in the no-graph state.
  TheWorld().splitterPins = {MEDIATYPE_Video, MEDIATYPE_Video, MEDIATYPE_Video};
  EXPECT_LT(Open(), 0);
  EXPECT_EQ(m_graph->m_nVideoStreams, 3);
  EXPECT_EQ(TheWorld().Count("AddFilter FFDShow"), 0);
  EXPECT_EQ(m_graph->PlayState, PLAY_STATE_NO_GRAPH);

  // A file with sound and no video has zero video streams and fails as well.
  TheWorld().splitterPins = {MEDIATYPE_Audio};
  EXPECT_LT(Open(), 0);
}

TEST_F(DShowGraphTest, OneStreamBuildsOnePane) {
  TheWorld().splitterPins = {MEDIATYPE_Video, MEDIATYPE_Audio};
  ASSERT_EQ(Open(), S_OK);
  EXPECT_EQ(m_graph->m_nVideoStreams, 1);
  // A single stream still gets a mixing renderer.
  EXPECT_TRUE(TheWorld().Logged("AddFilter Mixing Renderer9"));
  EXPECT_EQ(m_graph->m_pDecoder2.get(), nullptr);
  BYTE* dib = nullptr;
  // Neither pane gives a picture here, and the pointer is left untouched.
  EXPECT_LT(m_graph->GetCurrentImage(1, &dib), 0);
  EXPECT_LT(m_graph->GetCurrentImage(2, &dib), 0);
  EXPECT_EQ(dib, nullptr);
}

TEST_F(DShowGraphTest, MissingFiltersAndEarlyStops) {
  TheWorld().missingClasses = {"audio"};
  // Without a sound renderer the open still succeeds; playback is silent.
  EXPECT_EQ(Open(), S_OK);
  EXPECT_EQ(m_graph->m_pAudioRenderer.get(), nullptr);

  // Each Install starts a clean world, so the scenarios don't leak into each other.
  fakegraph::Install();
  TheWorld().missingClasses = {"converter"};
  // A missing colour converter fails the open with the class error passed on unchanged.
  EXPECT_EQ(Open(), REGDB_E_CLASSNOTREG);

  // A file that cannot be loaded, or a first video stream that cannot be decoded, is a
  // failed open rather than a half-built graph.
  fakegraph::Install();
  TheWorld().loadResult = E_FAIL;
  EXPECT_LT(Open(), 0);
  // A failed load stops the build before the splitter is added.
  EXPECT_FALSE(TheWorld().Logged("AddFilter Splitter"));

  fakegraph::Install();
  TheWorld().connect = [](const std::string&, const std::string& to) {
    return to.rfind("FFDShow Decoder1", 0) == 0 ? VFW_E_CANNOT_CONNECT : S_OK;
  };
  EXPECT_LT(Open(), 0);
  EXPECT_FALSE(TheWorld().Logged("StopWhenReady"));

  // A null path fails with S_FALSE before anything is built.
  EXPECT_EQ(Open(nullptr), S_FALSE);
}

TEST_F(DShowGraphTest, ConnectFiltersStopsAfterThreeAttempts) {
  // Null arguments give -1 before any pin is looked at.
  ASSERT_EQ(CDShowGraph::ConnectFilters(nullptr, nullptr, nullptr), -1);
  TheWorld().splitterPins = {MEDIATYPE_Video, MEDIATYPE_Video, MEDIATYPE_Video, MEDIATYPE_Video};
  // Four video streams fail the build, but the builder and splitter stay for the helper to use.
  ASSERT_EQ(Open(), E_FAIL);  // four video streams: no build, then test the helper on the graph
  TheWorld().log.clear();
  IBaseFilter* audio = nullptr;
  ASSERT_EQ(CDShowGraph::AddFilterByCLSID(m_graph->m_pGraphBuilder.get(), CLSID_DSoundRender, L"A", &audio), S_OK);
  // S_FALSE from every connect counts as a failed attempt.
  TheWorld().connect = [](const std::string&, const std::string&) { return S_FALSE; };
  EXPECT_EQ(CDShowGraph::ConnectFilters(m_graph->m_pGraphBuilder.get(), m_graph->m_pSplitter.get(), audio), E_FAIL);
  // Exactly three attempts, matching the limit seen with the text pins above.
  EXPECT_EQ(TheWorld().Count("Connect "), 3);
  // A null builder is rejected with E_POINTER.
  EXPECT_EQ(CDShowGraph::AddFilterByCLSID(nullptr, CLSID_DSoundRender, L"A", &audio), E_POINTER);
  // Releases the reference AddFilterByCLSID handed out.
  audio->Release();
}

// What a pin's count stands at, read through a reference of our own.
ULONG References(IUnknown* object) {
  object->AddRef();
  // Release returns the count after our own reference is gone, which is the count as it stood
  // before.
  return object->Release();
}

TEST_F(DShowGraphTest, ConnectFiltersPassesOnAFailedDirectionQueryAndHoldsNoPin) {
  TheWorld().splitterPins = {MEDIATYPE_Video, MEDIATYPE_Video, MEDIATYPE_Video, MEDIATYPE_Video};
  ASSERT_EQ(Open(), E_FAIL);  // no build: every splitter pin stays free
  IBaseFilter* audio = nullptr;
  ASSERT_EQ(CDShowGraph::AddFilterByCLSID(m_graph->m_pGraphBuilder.get(), CLSID_DSoundRender, L"A", &audio), S_OK);
  auto* renderer = static_cast<fakegraph::FakeFilter*>(audio);
  ASSERT_FALSE(renderer->m_pins.empty());
  // Only the renderer's first pin fails when asked its direction.
  renderer->m_pins[0]->m_directionResult = E_UNEXPECTED;
  TheWorld().log.clear();
  EXPECT_EQ(CDShowGraph::ConnectFilters(m_graph->m_pGraphBuilder.get(), m_graph->m_pSplitter.get(), audio),
            E_UNEXPECTED);
  EXPECT_EQ(TheWorld().Count("Connect "), 0);
  auto* splitter = static_cast<fakegraph::FakeFilter*>(m_graph->m_pSplitter.get());
  // A count of 1 on every pin shows that ConnectFilters released each pin it enumerated, even on
  // the way out through the error.
  for (fakegraph::FakePin* pin : splitter->m_pins) EXPECT_EQ(References(pin), 1u);
  for (fakegraph::FakePin* pin : renderer->m_pins) EXPECT_EQ(References(pin), 1u);
  audio->Release();
}

TEST_F(DShowGraphTest, TransportStates) {
  CDShowGraph idle(2, Pane(1), Pane(2));
  // Before ResetState, every transport call gives -1.
  EXPECT_EQ(idle.Run(), -1);
  EXPECT_EQ(idle.Pause(), -1);
  EXPECT_EQ(idle.Stop(), -1);
  idle.ResetState(0);
  // After ResetState but before any open, Run and Pause fail with different errors.
  EXPECT_EQ(idle.Run(), VFW_E_WRONG_STATE);
  EXPECT_EQ(idle.Pause(), E_FAIL);

  ASSERT_EQ(Open(), S_OK);
  TheWorld().log.clear();
  // Stopping an already stopped graph is refused before the call reaches the filter graph.
  EXPECT_EQ(m_graph->Stop(), VFW_E_WRONG_STATE);
  EXPECT_FALSE(TheWorld().Logged("Stop"));
  EXPECT_EQ(m_graph->Pause(), S_OK);
  EXPECT_EQ(m_graph->PlayState, PLAY_STATE_PAUSED);
  EXPECT_EQ(m_graph->Run(), S_OK);
  EXPECT_EQ(m_graph->PlayState, PLAY_STATE_RUNNING);
  // Each Run sets the balance to 0.
  EXPECT_TRUE(TheWorld().Logged("put_Balance 0"));
  EXPECT_EQ(m_graph->Stop(), S_OK);
  EXPECT_EQ(m_graph->PlayState, PLAY_STATE_STOPPED);
}

// A change the graph refused leaves the state where it was and is the result; one it has
// under way counts as made.
TEST_F(DShowGraphTest, TheStateIsWhatTheGraphDid) {
  ASSERT_EQ(Open(), S_OK);
  TheWorld().controlResult = E_FAIL;
  EXPECT_EQ(m_graph->Pause(), E_FAIL);
  // The refused Pause leaves the state at 2, stopped.
  EXPECT_EQ(m_graph->PlayState, 2);
  TheWorld().controlResult = S_OK;
  ASSERT_EQ(m_graph->Pause(), S_OK);
  TheWorld().controlResult = E_FAIL;
  TheWorld().log.clear();
  EXPECT_EQ(m_graph->Run(), E_FAIL);
  // The refused Run leaves the state at 1, paused, and skips the balance set that a good Run
  // makes.
  EXPECT_EQ(m_graph->PlayState, 1);
  EXPECT_FALSE(TheWorld().Logged("put_Balance 0"));
  EXPECT_EQ(m_graph->Stop(), E_FAIL);
  EXPECT_EQ(m_graph->PlayState, 1);
  // S_FALSE means the change is still under way, so Run reports S_OK and the state moves.
  TheWorld().controlResult = S_FALSE;
  EXPECT_EQ(m_graph->Run(), S_OK);
  EXPECT_EQ(m_graph->PlayState, 0);
  EXPECT_EQ(m_graph->Stop(), S_OK);
  EXPECT_EQ(m_graph->PlayState, 2);
}

TEST_F(DShowGraphTest, RunClampsTheRateAndRewindsAtTheEnd) {
  ASSERT_EQ(Open(), S_OK);
  const std::pair<float, const char*> cases[] = {
      {0.2f, "SetRate 0.50"}, {2.5f, "SetRate 2.00"}, {1.0f, "SetRate 1.00"}, {1.25f, "SetRate 1.25"}};
  for (auto [rate, logged] : cases) {
    TheWorld().log.clear();
    m_graph->Pause();
    m_graph->m_fRate = rate;
    m_graph->Run();
    EXPECT_TRUE(TheWorld().Logged(logged)) << rate;
  }
  EXPECT_EQ(m_graph->m_fRate, 1.25f);
  // No rewind happens while the position is short of the end.
  EXPECT_FALSE(TheWorld().Logged("SetPositions 0 1 0"));

  TheWorld().position = TheWorld().duration;
  m_graph->Pause();
  m_graph->Run();
  // A run from the end, when no seek put it there, rewinds to 0 first.
  EXPECT_TRUE(TheWorld().Logged("SetPositions 0 1 0"));
}

// Only a run that reached the end starts again; a seek to the end or beyond plays out from
// there once, and what then stands at the end starts again as well.
TEST_F(DShowGraphTest, RunFromASoughtEndPlaysOut) {
  ASSERT_EQ(Open(), S_OK);
  // A seek exactly to the end and one past it are treated alike.
  for (LONGLONG sought : {TheWorld().duration, TheWorld().duration + 5}) {
    m_graph->Pause();
    m_graph->SetPosition(sought);
    TheWorld().position = TheWorld().duration;
    TheWorld().log.clear();
    m_graph->Run();
    // The first run after such a seek plays out from the end without rewinding.
    EXPECT_FALSE(TheWorld().Logged("SetPositions 0 1 0")) << sought;
    m_graph->Pause();
    m_graph->Run();
    // Once that run has reached the end, the next run rewinds.
    EXPECT_TRUE(TheWorld().Logged("SetPositions 0 1 0")) << sought;
  }
  m_graph->Pause();
  m_graph->SetPosition(TheWorld().duration);
  // A later seek short of the end cancels the first one, so this run rewinds.
  m_graph->SetPosition(TheWorld().duration - 1);
  TheWorld().position = TheWorld().duration;
  TheWorld().log.clear();
  m_graph->Run();
  EXPECT_TRUE(TheWorld().Logged("SetPositions 0 1 0"));
}

// The graph is asked whether it can seek before each seek; a stream that cannot is not sent
// anywhere, and the seek fails.
TEST_F(DShowGraphTest, AStreamThatCannotSeekIsNotAskedTo) {
  ASSERT_EQ(Open(), S_OK);
  m_graph->Pause();
  TheWorld().log.clear();
  // A seekable stream is positioned at 20000000.
  EXPECT_EQ(m_graph->SetPosition(20000000), S_OK);
  EXPECT_TRUE(TheWorld().Logged("SetPositions 20000000 1 0"));
  TheWorld().canSeek = false;
  TheWorld().log.clear();
  EXPECT_LT(m_graph->SetPosition(30000000), 0);
  EXPECT_EQ(TheWorld().Count("SetPositions"), 0);
  // The refused seek leaves the position where the last good seek put it.
  EXPECT_EQ(TheWorld().position, 20000000);
}

TEST_F(DShowGraphTest, DurationIsCachedAndTearDownForgetsIt) {
  ASSERT_EQ(Open(), S_OK);
  int calls = TheWorld().durationCalls;
  LONGLONG d = 0;
  EXPECT_EQ(m_graph->GetDuration(&d), 0);
  EXPECT_EQ(d, 50000000);
  // The duration read during the open is reused, so no new query is made.
  EXPECT_EQ(TheWorld().durationCalls, calls);

  TheWorld().log.clear();
  EXPECT_EQ(m_graph->TearDown(), 0);
  // Removal goes sound renderer, video renderers, decoders, converters, splitter, then the file
  // source.
  const char* order[] = {"RemoveFilter DirectSound Audio Renderer",
                         "RemoveFilter Mixing Renderer9-1",
                         "RemoveFilter Mixing Renderer9-2",
                         "RemoveFilter FFDShow Decoder1",
                         "RemoveFilter FFDShow Decoder2",
                         "RemoveFilter Color Space Convertor 1",
                         "RemoveFilter Color Space Convertor 2",
                         "RemoveFilter Splitter",
                         "RemoveFilter File Source"};
  std::vector<std::string> removed;
  for (auto& s : TheWorld().log)
    if (s.rfind("RemoveFilter", 0) == 0) removed.push_back(s);
  EXPECT_EQ(removed, std::vector<std::string>(std::begin(order), std::end(order)));
  // After TearDown the state is stopped, with no duration, not prepared and no builder.
  EXPECT_EQ(m_graph->PlayState, PLAY_STATE_STOPPED);
  EXPECT_EQ(m_graph->m_llDuration, 0);
  EXPECT_EQ(m_graph->m_bPrepared, 0);
  EXPECT_EQ(m_graph->m_pGraphBuilder.get(), nullptr);

  // Calls on the torn-down object fail instead of reaching for the missing graph.
  EXPECT_LT(m_graph->Run(), 0);
  // Without a graph, GetDuration gives 0 and a duration of 0.
  EXPECT_EQ(m_graph->GetDuration(&d), 0);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(m_graph->SetVolume(-301), 0);
  EXPECT_EQ(m_graph->TearDown(), 0);
  // A second TearDown marks the object as having no graph at all.
  EXPECT_EQ(m_graph->PlayState, PLAY_STATE_NO_GRAPH);
}

TEST_F(DShowGraphTest, ReusedObjectReadsTheNewRecording) {
  TheWorld().loadResult = E_FAIL;
  EXPECT_LT(Open(), 0);
  TheWorld().loadResult = S_OK;
  TheWorld().log.clear();
  ASSERT_EQ(m_graph->OpenFile(L"/card/second.avi"), S_OK);
  // The next open first removes what the failed build left behind.
  EXPECT_TRUE(TheWorld().Logged("RemoveFilter File Source"));  // the failed build's leftovers
  TheWorld().duration = 70000000;
  ASSERT_EQ(m_graph->OpenFile(L"/card/third.avi"), S_OK);
  // A reopen reads the new file's duration and name instead of keeping the old ones.
  EXPECT_EQ(m_graph->m_llDuration, 70000000);
  EXPECT_EQ(m_graph->m_szFileName, CString(L"/card/third.avi"));
}

TEST_F(DShowGraphTest, DurationFailureIsPassedOnAndNotCached) {
  TheWorld().durationResult = E_FAIL;
  ASSERT_EQ(Open(), S_OK);
  LONGLONG d = 0;
  // The failed query from the open is not cached: the error comes back, and a later call asks
  // again.
  EXPECT_EQ(m_graph->GetDuration(&d), E_FAIL);
  TheWorld().durationResult = S_OK;
  EXPECT_EQ(m_graph->GetDuration(&d), 0);
  EXPECT_EQ(d, 50000000);
}

TEST_F(DShowGraphTest, VolumeAndVideoWindows) {
  ASSERT_EQ(Open(), S_OK);
  m_graph->SetVolume(0);
  m_graph->SetVolume(-301);
  // A volume of 0 goes out as -10000, the lowest IBasicAudio value, while -301 passes through
  // unchanged.
  EXPECT_TRUE(TheWorld().Logged("put_Volume -10000"));
  EXPECT_TRUE(TheWorld().Logged("put_Volume -301"));
  TheWorld().log.clear();
  EXPECT_EQ(m_graph->UpdateVideoWindows(), S_OK);
  // Each pane's renderer is asked to repaint.
  EXPECT_TRUE(TheWorld().Logged("RepaintVideo Mixing Renderer9-1"));
  EXPECT_TRUE(TheWorld().Logged("RepaintVideo Mixing Renderer9-2"));
  // SetBrightness answers 1.
  EXPECT_EQ(m_graph->SetBrightness(40), 1);
}

TEST_F(DShowGraphTest, FindPinByConnection) {
  ASSERT_EQ(Open(), S_OK);
  IPin* pin = nullptr;
  EXPECT_EQ(CDShowGraph::FindPinByConnection(m_graph->m_pSplitter.get(), false, &pin), S_OK);  // the text pin
  ASSERT_NE(pin, nullptr);
  pin->Release();
  // The first renderer's pins are all connected, so there is no free pin to find.
  EXPECT_EQ(CDShowGraph::FindPinByConnection(m_graph->m_pRenderer1.get(), false, &pin), VFW_E_NOT_FOUND);
}

}  // namespace
