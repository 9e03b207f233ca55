// The filter graph over GStreamer: class table, pins of a real recording, connection with an
// inserted decoder, a graph with an unconnected renderer, the duration, and teardown without leftovers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/String.h"
#include "platform/base/UiDispatch.h"
#include "platform/media/MediaDiagnostics.h"
#include "platform/media/MediaInterfaces.h"
#include "platform/media/Volume.h"
#include "tests/support/TempDir.h"
#include "tests/support/recording/PlayableAvi.h"

namespace {

using platform::ComPtr;

// Returns the interface iid of u, or an empty pointer when u is null.
template <typename I>
ComPtr<I> QueryAs(IUnknown* u, REFIID iid) {
  ComPtr<I> out;
  if (u) u->QueryInterface(iid, out.ReceiveVoid());
  return out;
}

template <typename I>
ComPtr<I> Create(REFCLSID clsid, REFIID iid) {
  ComPtr<I> p;
  // The result of CoCreateInstance is not checked. Callers test the returned pointer instead.
  CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, p.ReceiveVoid());
  return p;
}

// Collects every pin of f in the order its enumerator gives them. Each pin Next returns already
// carries a reference, which Adopt takes over rather than adding another.
std::vector<ComPtr<IPin>> Pins(IBaseFilter* f) {
  std::vector<ComPtr<IPin>> pins;
  ComPtr<IEnumPins> e;
  f->EnumPins(e.Receive());
  IPin* p = nullptr;
  while (e->Next(1, &p, nullptr) == S_OK) pins.push_back(ComPtr<IPin>::Adopt(p));
  return pins;
}

// Reads only the first media type a pin offers. It returns GUID_NULL when the pin offers none and
// frees the type after copying its major type.
GUID Major(IPin* pin) {
  ComPtr<IEnumMediaTypes> types;
  pin->EnumMediaTypes(types.Receive());
  AM_MEDIA_TYPE* mt = nullptr;
  if (types->Next(1, &mt, nullptr) != S_OK) return GUID_NULL;
  GUID g = mt->majortype;
  DeleteMediaType(mt);
  return g;
}

// Each filter Next returns carries a reference, released at once, since only the count is kept.
int FilterCount(IGraphBuilder* g) {
  ComPtr<IEnumFilters> e;
  g->EnumFilters(e.Receive());
  int n = 0;
  IBaseFilter* f = nullptr;
  while (e->Next(1, &f, nullptr) == S_OK) {
    f->Release();
    ++n;
  }
  return n;
}

// Each test gets a fresh graph with a file source connected to the AVI splitter over a cached
// recording. Tests then add decoders and renderers behind splitter pins.
class FilterGraphTest : public ::testing::Test {
protected:
  void SetUp() override {
    // COM is initialised per test and released in TearDown, so each test runs in its own COM
    // lifetime.
    CoInitialize(nullptr);
    testrec::PlayableSpec spec;
    // The recording is built once for a given spec and reused. An empty path means it could not be
    // made, and the test stops.
    m_path = testrec::CachedPlayableAvi(spec);
    ASSERT_FALSE(m_path.empty());
    m_graph = Create<IGraphBuilder>(CLSID_FilterGraph, IID_IGraphBuilder);
    ASSERT_TRUE(m_graph);
    Load(m_path);
  }
  void TearDown() override { CoUninitialize(); }

  // A source over the file and the splitter after it.
  void Load(const std::string& path) {
    m_source = Add(CLSID_AsyncReader, L"File Source");
    m_splitter = Add(CLSID_AviSplitter, L"Splitter");
    auto load = QueryAs<IFileSourceFilter>(m_source.get(), IID_IFileSourceFilter);
    // FileSystemToWide lets Load accept byte paths that are not UTF-8, as the copy test below
    // relies on.
    ASSERT_EQ(load->Load(FileSystemToWide(path).c_str(), nullptr), S_OK);
    // Source output pin 0 goes into splitter input pin 0. The splitter's stream pins follow at 1
    // and up.
    ASSERT_EQ(m_graph->Connect(Pins(m_source.get())[0].get(), Pins(m_splitter.get())[0].get()), S_OK);
  }

  void RemoveAllFilters() {
    std::vector<ComPtr<IBaseFilter>> all;
    ComPtr<IEnumFilters> e;
    m_graph->EnumFilters(e.Receive());
    IBaseFilter* f = nullptr;
    while (e->Next(1, &f, nullptr) == S_OK) all.push_back(ComPtr<IBaseFilter>::Adopt(f));
    // The filters are gathered before any is removed, so the enumerator is not walked while the
    // graph changes.
    for (auto& filter : all) m_graph->RemoveFilter(filter.get());
  }

  // Cues a graph with the front camera's branch; the duration it reports, or -1.
  LONGLONG CuedDuration() {
    // StopWhenReady cues the graph, and only then is the duration known. For example, a 3-second
    // recording reports 30000000 in 100-nanosecond units.
    ComPtr<IBaseFilter> renderer;
    ConnectVideoBranch(0, &renderer);
    EXPECT_EQ(QueryAs<IMediaControl>(m_graph.get(), IID_IMediaControl)->StopWhenReady(), S_OK);
    LONGLONG duration = 0;
    return QueryAs<IMediaSeeking>(m_graph.get(), IID_IMediaSeeking)->GetDuration(&duration) == S_OK ? duration : -1;
  }

  // Creates the filter and adds it to the graph under name. Failures are recorded as EXPECT
  // failures, and the pointer is returned either way.
  ComPtr<IBaseFilter> Add(REFCLSID clsid, const wchar_t* name) {
    auto f = Create<IBaseFilter>(clsid, IID_IBaseFilter);
    EXPECT_TRUE(f);
    EXPECT_EQ(m_graph->AddFilter(f.get(), name), S_OK);
    return f;
  }

  // Builds splitter video pin 1 + stream, then decoder, colour converter and renderer, in that
  // order. On the decoder and the converter, pin 0 is the input and pin 1 the output.
  void ConnectVideoBranch(int stream, ComPtr<IBaseFilter>* renderer) {
    auto decoder = Add(CLSID_VideoDecoder, nullptr);
    auto converter = Add(CLSID_Colour, nullptr);
    *renderer = Add(CLSID_VideoMixingRenderer, nullptr);
    ASSERT_EQ(m_graph->Connect(Pins(m_splitter.get())[1 + stream].get(), Pins(decoder.get())[0].get()), S_OK);
    ASSERT_EQ(m_graph->Connect(Pins(decoder.get())[1].get(), Pins(converter.get())[0].get()), S_OK);
    ASSERT_EQ(m_graph->Connect(Pins(converter.get())[1].get(), Pins(renderer->get())[0].get()), S_OK);
  }

  std::string m_path;
  ComPtr<IGraphBuilder> m_graph;
  ComPtr<IBaseFilter> m_source;
  ComPtr<IBaseFilter> m_splitter;
};

TEST(MediaClassTableTest, ReplacedAndUnknownClasses) {
  IUnknown* p = nullptr;
  // A class id that nothing registers, so creation must report REGDB_E_CLASSNOTREG.
  const GUID unknown = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_EQ(CoCreateInstance(unknown, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&p)),
            REGDB_E_CLASSNOTREG);
  // Registering a null for a class makes it uncreatable until RestoreMediaClass puts the built-in
  // one back.
  platform::RegisterMediaClass(CLSID_Colour, nullptr);
  EXPECT_EQ(
      CoCreateInstance(CLSID_Colour, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter, reinterpret_cast<void**>(&p)),
      REGDB_E_CLASSNOTREG);
  platform::RestoreMediaClass(CLSID_Colour);
  auto converter = Create<IBaseFilter>(CLSID_Colour, IID_IBaseFilter);
  EXPECT_TRUE(converter);
  // The converter does not offer IMediaSeeking, so seeking is left to filters that do.
  EXPECT_FALSE(QueryAs<IMediaSeeking>(converter.get(), IID_IMediaSeeking));
  // Each of these classes must be creatable as an IBaseFilter.
  for (const CLSID* c : {&CLSID_AacDecoder, &CLSID_BrightnessFilter, &CLSID_VideoDecoder, &CLSID_DSoundRender})
    EXPECT_TRUE(Create<IBaseFilter>(*c, IID_IBaseFilter));
}

TEST(ProgramVolumeTest, LevelIsClamped) {
  // Levels are clamped into [0, 1]: 1.7 reads back as 1.0, and -1 as 0.0.
  platform::SetProgramVolume(1.7);
  EXPECT_EQ(platform::GetProgramVolume(), 1.0);
  platform::SetProgramVolume(-1);
  EXPECT_EQ(platform::GetProgramVolume(), 0.0);
  // Put back at full volume so that later tests do not inherit a changed level.
  platform::SetProgramVolume(1.0);
}

TEST_F(FilterGraphTest, SplitterOffersTheFileStreamsInOrder) {
  auto pins = Pins(m_splitter.get());
  ASSERT_EQ(pins.size(), 5u);  // input, two video, sound, sensor text
  EXPECT_EQ(Major(pins[1].get()), MEDIATYPE_Video);
  EXPECT_EQ(Major(pins[2].get()), MEDIATYPE_Video);
  EXPECT_EQ(Major(pins[3].get()), MEDIATYPE_Audio);
  EXPECT_EQ(Major(pins[4].get()), MEDIATYPE_Text);
  IPin* peer = nullptr;
  // A fresh splitter's video pin has no peer until a test connects it.
  EXPECT_EQ(pins[1]->ConnectedTo(&peer), VFW_E_NOT_CONNECTED);
  // Input to output of the same splitter is refused rather than forming a loop.
  EXPECT_EQ(m_graph->Connect(pins[0].get(), pins[1].get()), VFW_E_CANNOT_CONNECT);
}

TEST_F(FilterGraphTest, SoundConnectsThroughAnInsertedDecoder) {
  auto audio = Add(CLSID_DSoundRender, nullptr);
  auto pins = Pins(m_splitter.get());
  IPin* audioIn = Pins(audio.get())[0].get();
  int before = FilterCount(m_graph.get());
  // A video pin cannot feed a sound renderer. The filter count stays the same, so a failed attempt
  // leaves no decoder behind.
  EXPECT_EQ(m_graph->Connect(pins[1].get(), audioIn), VFW_E_CANNOT_CONNECT);
  EXPECT_EQ(FilterCount(m_graph.get()), before);
  // The sound pin connects by adding exactly one filter, a decoder placed between the two pins.
  EXPECT_EQ(m_graph->Connect(pins[3].get(), audioIn), S_OK);
  EXPECT_EQ(FilterCount(m_graph.get()), before + 1);
  // The same pins cannot be connected twice.
  EXPECT_EQ(m_graph->Connect(pins[3].get(), audioIn), VFW_E_ALREADY_CONNECTED);
}

TEST_F(FilterGraphTest, UnconnectedRendererDoesNotHoldThePictureBack) {
  ComPtr<IBaseFilter> renderer;
  ConnectVideoBranch(0, &renderer);
  auto idle = Add(CLSID_VideoMixingRenderer, nullptr);  // never connected
  auto idleAudio = Add(CLSID_DSoundRender, nullptr);
  auto control = QueryAs<IMediaControl>(m_graph.get(), IID_IMediaControl);
  // Cueing completes even though the added renderers have no input, and only the connected one
  // receives a frame.
  EXPECT_EQ(control->StopWhenReady(), S_OK);
  EXPECT_GE(platform::RenderedFrameCount(renderer.get()), 1u);
  EXPECT_EQ(platform::RenderedFrameCount(idle.get()), 0u);
  auto seeking = QueryAs<IMediaSeeking>(m_graph.get(), IID_IMediaSeeking);
  // Positions are in 100-nanosecond units, so the target is 2 seconds and the expected duration of
  // 3 seconds may be off by 50 ms.
  LONGLONG target = 20000000, position = 0, duration = 0;
  seeking->SetPositions(&target, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning);
  seeking->GetCurrentPosition(&position);
  EXPECT_EQ(position, target);
  EXPECT_EQ(seeking->GetDuration(&duration), S_OK);
  EXPECT_NEAR(static_cast<double>(duration), 30000000.0, 500000.0);
  // The test expects a connection made after cueing to be refused with VFW_E_WRONG_STATE.
  EXPECT_EQ(m_graph->Connect(Pins(m_splitter.get())[2].get(), Pins(idle.get())[0].get()), VFW_E_WRONG_STATE);
}

// Unknown before the graph is cued, the duration is asked for again until it is known; a graph
// rebuilt over another recording reports that one's.
TEST_F(FilterGraphTest, DurationIsReadOnceKnownAndFollowsARebuild) {
  LONGLONG duration = 0;
  // The same seeking interface that fails here succeeds once CuedDuration has cued the graph.
  EXPECT_TRUE(FAILED(QueryAs<IMediaSeeking>(m_graph.get(), IID_IMediaSeeking)->GetDuration(&duration)));
  EXPECT_NEAR(static_cast<double>(CuedDuration()), 30000000.0, 500000.0);

  testrec::PlayableSpec longer;
  // A 5-second recording, so the rebuilt graph must report about 50000000 and not the earlier
  // 30000000.
  longer.seconds = 5;
  std::string path = testrec::CachedPlayableAvi(longer);
  ASSERT_FALSE(path.empty());
  // Emptying the graph first lets Load add a new source and splitter without the old ones still
  // connected.
  RemoveAllFilters();
  Load(path);
  EXPECT_NEAR(static_cast<double>(CuedDuration()), 50000000.0, 500000.0);
}

TEST_F(FilterGraphTest, ARecordingNamedInBytesThatAreNotUtf8Plays) {
  testsupport::TempDir dir;
  // The copy's name holds the byte 0xE9, which is not valid UTF-8. The split literal keeps "0"
  // from being read as part of the hex escape.
  const std::string copy = dir.File("20240131_1015\xE9"
                                    "0_EVT_C2.AVI");
  std::filesystem::copy_file(m_path, copy);
  RemoveAllFilters();
  Load(copy);
  // Same five pins and the same 3-second duration as the original, so the byte name reaches the
  // same file.
  EXPECT_EQ(Pins(m_splitter.get()).size(), 5u);
  EXPECT_NEAR(static_cast<double>(CuedDuration()), 30000000.0, 500000.0);
}

// Whether a seek can be made is asked of the cued pipeline: a recording can; a graph with
// nothing to play cannot. Before the graph is cued, a seek waits for the cueing.
TEST_F(FilterGraphTest, ACuedRecordingCanSeekAndAGraphThatPlaysNothingCannot) {
  auto seeking = QueryAs<IMediaSeeking>(m_graph.get(), IID_IMediaSeeking);
  DWORD capabilities = AM_SEEKING_CanSeekAbsolute;
  // Before cueing, absolute seeking is still reported as possible.
  EXPECT_EQ(seeking->CheckCapabilities(&capabilities), S_OK);
  EXPECT_NEAR(static_cast<double>(CuedDuration()), 30000000.0, 500000.0);
  EXPECT_EQ(seeking->CheckCapabilities(&capabilities), S_OK);
  EXPECT_EQ(capabilities, AM_SEEKING_CanSeekAbsolute);
  // Only the bit the graph knows survives: the call returns S_FALSE and clears the unknown bit.
  capabilities = AM_SEEKING_CanSeekAbsolute | 0x2;  // and one the graph does not know
  EXPECT_EQ(seeking->CheckCapabilities(&capabilities), S_FALSE);
  EXPECT_EQ(capabilities, AM_SEEKING_CanSeekAbsolute);
  // A null argument is rejected with E_POINTER rather than dereferenced.
  EXPECT_EQ(seeking->CheckCapabilities(nullptr), E_POINTER);

  RemoveAllFilters();
  ASSERT_EQ(QueryAs<IMediaControl>(m_graph.get(), IID_IMediaControl)->StopWhenReady(), S_OK);
  capabilities = AM_SEEKING_CanSeekAbsolute;
  // A graph with no filters cannot seek: E_FAIL, and the capability word is cleared to 0.
  EXPECT_EQ(seeking->CheckCapabilities(&capabilities), E_FAIL);
  EXPECT_EQ(capabilities, 0u);
}

// The end of a recording is its end, and no error: the graph reports no event.
TEST_F(FilterGraphTest, PlayingToTheEndReportsNoEvent) {
  EXPECT_NEAR(static_cast<double>(CuedDuration()), 30000000.0, 500000.0);
  auto seeking = QueryAs<IMediaSeeking>(m_graph.get(), IID_IMediaSeeking);
  auto events = QueryAs<IMediaEventEx>(m_graph.get(), IID_IMediaEventEx);
  // The playback starts 0.5 seconds before the 3-second end.
  LONGLONG nearEnd = 25000000, position = 0, duration = 0;
  ASSERT_EQ(seeking->SetPositions(&nearEnd, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning), S_OK);
  QueryAs<IMediaControl>(m_graph.get(), IID_IMediaControl)->Run();
  seeking->GetDuration(&duration);
  // Pumps the UI thread in 10 ms steps, at most 500 times (about 5 seconds), until the position
  // reaches the duration.
  for (int i = 0; i < 500 && position < duration; ++i) {
    platform::PumpUiThread(10);
    seeking->GetCurrentPosition(&position);
  }
  EXPECT_EQ(position, duration);
  long code = 0;
  LONG_PTR param1 = 0, param2 = 0;
  // E_ABORT with both a zero and a 20 ms timeout means the queue holds no event, not even one for
  // the end.
  EXPECT_EQ(events->GetEvent(&code, &param1, &param2, 0), E_ABORT);
  EXPECT_EQ(events->GetEvent(&code, &param1, &param2, 20), E_ABORT);
  EXPECT_EQ(events->GetEvent(nullptr, &param1, &param2, 0), E_POINTER);
}

TEST_F(FilterGraphTest, ReleasedGraphLeavesNoPipeline) {
  ComPtr<IBaseFilter> renderer;
  ConnectVideoBranch(0, &renderer);
  auto control = QueryAs<IMediaControl>(m_graph.get(), IID_IMediaControl);
  control->StopWhenReady();
  control->Run();
  platform::PumpUiThread(100);
  // At least one pipeline exists while this graph plays. The count after release is checked
  // against this number, not against zero.
  int live = platform::LiveMediaPipelines();
  ASSERT_GE(live, 1);
  // Every reference into the graph is dropped first: the control interface, then each filter
  // removed and released, then the graph itself. While one is held, the pipeline could stay alive.
  control.Reset();
  for (auto* f : {&renderer, &m_splitter, &m_source}) {
    m_graph->RemoveFilter(f->get());
    f->Reset();
  }
  m_graph.Reset();
  // One pump lets any teardown queued for the UI thread run before counting.
  platform::PumpUiThread(0);
  EXPECT_EQ(platform::LiveMediaPipelines(), live - 1);
}

}  // namespace
