#include "platform/media/detail/GstGraph.h"

#include <algorithm>
#include <chrono>

#include "platform/base/Log.h"
#include "platform/media/MediaDiagnostics.h"
#include "platform/base/String.h"
#include "platform/media/Enumerators.h"
#include "platform/media/detail/GstFilters.h"
#include "platform/media/detail/SoundOutputMonitor.h"
#include "platform/media/detail/VideoRendererFilter.h"

namespace platform::detail {

namespace {

constexpr int kMaxBranchDepth = 16;

std::atomic<int> g_livePipelines{0};

void OnPipelineFinalised(gpointer, GObject*) { --g_livePipelines; }

}  // namespace

GstGraph::GstGraph() : m_pipeline(ElementRef::SinkFloating(gst_pipeline_new(nullptr))) {
  ++g_livePipelines;
  g_object_weak_ref(G_OBJECT(m_pipeline.get()), OnPipelineFinalised, nullptr);
  BusRef bus = BusRef::Adopt(gst_element_get_bus(m_pipeline.get()));
  gst_bus_set_sync_handler(bus.get(), BusSyncHandler, this, nullptr);
  m_busWatch = BusWatch(bus.get(), OnWatchedMessage, this);
}

GstGraph::~GstGraph() {
  gst_element_set_state(m_pipeline.get(), GST_STATE_NULL);
  BusRef bus = BusRef::Adopt(gst_element_get_bus(m_pipeline.get()));
  while (!m_filters.empty()) RemoveFilter(m_filters.back().get());
  gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
  m_busWatch.Remove();
}

HRESULT GstGraph::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IGraphBuilder) return AnswerInterface<IGraphBuilder>(this, ppv);
  if (riid == IID_IFilterGraph) return AnswerInterface<IFilterGraph>(this, ppv);
  if (riid == IID_IMediaControl) return AnswerInterface<IMediaControl>(this, ppv);
  if (riid == IID_IMediaSeeking) return AnswerInterface<IMediaSeeking>(this, ppv);
  if (riid == IID_IMediaEventEx) return AnswerInterface<IMediaEventEx>(this, ppv);
  if (riid == IID_IBasicAudio) return AnswerInterface<IBasicAudio>(this, ppv);
  *ppv = nullptr;
  return E_NOINTERFACE;
}

HRESULT GstGraph::AddFilter(IBaseFilter* filter, LPCWSTR name) {
  auto* f = dynamic_cast<GstFilterBase*>(filter);
  if (!f) return E_INVALIDARG;
  if (f->graph()) return VFW_E_WRONG_STATE;
  if (name && !GST_OBJECT_PARENT(f->element())) gst_object_set_name(GST_OBJECT(f->element()), WideToUtf8(name).c_str());
  if (!gst_bin_add(GST_BIN(m_pipeline.get()), f->element())) return E_FAIL;
  m_filters.push_back(ComPtr<GstFilterBase>::Share(f));
  f->OnAddedToGraph(this);
  return S_OK;
}

// Elements must not be removed from a pipeline that streams: the graph is stopped completely
// first, whatever state its callers left it in.
HRESULT GstGraph::RemoveFilter(IBaseFilter* filter) {
  auto it = std::find_if(m_filters.begin(), m_filters.end(), [&](auto& f) { return f.get() == filter; });
  if (it == m_filters.end()) return VFW_E_NOT_FOUND;
  if (m_prepared) {
    gst_element_set_state(m_pipeline.get(), GST_STATE_NULL);
    m_prepared = false;
    m_durationNs = -1;
  }
  ComPtr<GstFilterBase> f = *it;
  m_filters.erase(it);
  for (auto& pin : f->pins()) {
    if (GstPinBase* peer = pin->peer()) {
      if (peer->peer() == pin.get()) peer->Disconnect();
      pin->Disconnect();
    }
  }
  gst_element_set_state(f->element(), GST_STATE_NULL);
  if (GST_OBJECT_PARENT(f->element()) == GST_OBJECT(m_pipeline.get()))
    gst_bin_remove(GST_BIN(m_pipeline.get()), f->element());
  f->OnRemovedFromGraph();
  return S_OK;
}

HRESULT GstGraph::EnumFilters(IEnumFilters** filters) {
  if (!filters) return E_POINTER;
  std::vector<IBaseFilter*> list;
  for (auto& f : m_filters) list.push_back(f.get());
  *filters = new FilterEnumerator(std::move(list));
  return S_OK;
}

HRESULT GstGraph::Connect(IPin* out, IPin* in) {
  if (!out || !in) return E_POINTER;
  auto* o = dynamic_cast<GstPinBase*>(out);
  auto* i = dynamic_cast<GstPinBase*>(in);
  if (!o || !i || !o->owner() || !i->owner()) return E_INVALIDARG;
  if (o->direction() != PINDIR_OUTPUT || i->direction() != PINDIR_INPUT) return VFW_E_CANNOT_CONNECT;
  if (o->owner()->graph() != this || i->owner()->graph() != this) return VFW_E_NOT_FOUND;
  if (o->peer() || i->peer()) return VFW_E_ALREADY_CONNECTED;
  if (m_prepared) return VFW_E_WRONG_STATE;
  HRESULT hr = ConnectDirect(o, i);
  return hr == S_OK ? hr : ConnectThroughDecoder(o, i);
}

HRESULT GstGraph::ConnectDirect(GstPinBase* out, GstPinBase* in) {
  CapsPtr offered = out->Caps();
  CapsPtr accepted = in->Caps();
  if (!CapsCompatible(offered.get(), accepted.get())) return VFW_E_CANNOT_CONNECT;
  if (!out->LinkTo(in)) return VFW_E_CANNOT_CONNECT;
  GstPinBase::Join(out, in);
  return S_OK;
}

HRESULT GstGraph::ConnectThroughDecoder(GstPinBase* out, GstPinBase* in) {
  CapsPtr offered = out->Caps();
  CapsPtr accepted = in->Caps();
  if (MajorTypeOfCaps(offered.get()) != MajorTypeOfCaps(accepted.get())) return VFW_E_CANNOT_CONNECT;
  auto decoder = ComPtr<InsertedDecoderFilter>::Adopt(InsertedDecoderFilter::CreateFor(offered.get(), accepted.get()));
  if (!decoder || decoder->pins().size() != 2) return VFW_E_CANNOT_CONNECT;
  if (FAILED(AddFilter(decoder.get(), nullptr))) return VFW_E_CANNOT_CONNECT;
  GstPinBase* decoderIn = decoder->pins()[0].get();
  GstPinBase* decoderOut = decoder->pins()[1].get();
  if (ConnectDirect(out, decoderIn) == S_OK && ConnectDirect(decoderOut, in) == S_OK) return S_OK;
  RemoveFilter(decoder.get());
  return VFW_E_CANNOT_CONNECT;
}

bool GstGraph::IsUsed(GstFilterBase* filter, int depth) const {
  if (depth > kMaxBranchDepth) return false;
  if (filter->IsRenderer()) {
    for (auto& pin : filter->pins())
      if (pin->peer()) return true;
    return false;
  }
  for (auto& pin : filter->pins()) {
    GstPinBase* peer = pin->peer();
    if (pin->direction() == PINDIR_OUTPUT && peer && peer->owner() && IsUsed(peer->owner(), depth + 1)) return true;
  }
  return false;
}

// A sink that nothing feeds never prerolls and holds the whole graph back, and a branch that
// ends nowhere stops its stream with an error: both leave the running graph. The filters
// stay in the model with their connections, as callers expect.
void GstGraph::TakeOutUnusedFilters() {
  for (auto& f : m_filters) {
    if (f->KeepWhenUnused() || IsUsed(f.get(), 0)) continue;
    if (GST_OBJECT_PARENT(f->element()) != GST_OBJECT(m_pipeline.get())) continue;
    for (auto& pin : f->pins()) {
      GstPinBase* peer = pin->peer();
      if (!peer) continue;
      if (pin->direction() == PINDIR_OUTPUT) pin->Unlink();
      else peer->Unlink();
    }
    gst_bin_remove(GST_BIN(m_pipeline.get()), f->element());
  }
}

HRESULT GstGraph::SetTarget(Target target) {
  if (!m_prepared) TakeOutUnusedFilters();
  m_prepared = true;
  m_target = target;
  GstState state = target == Target::Playing ? GST_STATE_PLAYING : GST_STATE_PAUSED;
  GstStateChangeReturn r = gst_element_set_state(m_pipeline.get(), state);
  if (r == GST_STATE_CHANGE_FAILURE) {
    PlatformLog("media", "state change to %s failed", gst_element_state_get_name(state));
    return E_FAIL;
  }
  return r == GST_STATE_CHANGE_ASYNC ? S_FALSE : S_OK;
}

bool GstGraph::WaitForState(int milliseconds) {
  GstStateChangeReturn r =
      gst_element_get_state(m_pipeline.get(), nullptr, nullptr, GstClockTime(milliseconds) * GST_MSECOND);
  return r == GST_STATE_CHANGE_SUCCESS || r == GST_STATE_CHANGE_NO_PREROLL;
}

// Streams that an error stopped are started again from where the graph stands: a resume
// reads the recording again instead of running a graph that has nothing left to play.
HRESULT GstGraph::Run() {
  if (m_streamFailed) SeekWhereItStands();
  return SetTarget(Target::Playing);
}
HRESULT GstGraph::Pause() { return SetTarget(Target::Paused); }
// Stopped keeps the position and the picture, so it is a pause as far as the pipeline goes.
HRESULT GstGraph::Stop() { return SetTarget(Target::Paused); }

// Cues the graph and waits, bounded, until its first pictures are in. A pipeline that never
// gets ready fails, and so does an error before the pictures are in: such a graph would play
// nothing. An error after them, reading ahead, stops the streams where they fail to read,
// and is reported when playback gets there.
HRESULT GstGraph::StopWhenReady() {
  auto started = std::chrono::steady_clock::now();
  HRESULT hr = SetTarget(Target::Paused);
  if (FAILED(hr)) return hr;
  bool ready = (WaitForState(5000) || ReadyAfterError()) && (!m_error || PicturesIn());
  PlatformLog("media", "graph %s in %.1f ms", ready ? "ready" : "not ready",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
  if (!ready) return E_FAIL;
  if (m_seekTarget >= 0 && !SeekTo(m_seekTarget, m_rate)) return E_FAIL;
  return S_OK;
}

// An error while the graph cues ends the pipeline's wait, though the pictures read before it
// still come in. Once they are in, the graph is cued again. A wait that ran out is no error's.
bool GstGraph::ReadyAfterError() {
  if (gst_element_get_state(m_pipeline.get(), nullptr, nullptr, 0) != GST_STATE_CHANGE_FAILURE) return false;
  for (int i = 0; i < 200 && !PicturesIn(); ++i) g_usleep(5000);
  return PicturesIn() && SUCCEEDED(SetTarget(Target::Paused)) && WaitForState(5000);
}

// Every video renderer left in the running graph holds a picture.
bool GstGraph::PicturesIn() const {
  bool any = false;
  for (auto& f : m_filters) {
    auto* renderer = dynamic_cast<VideoRendererFilter*>(f.get());
    if (!renderer || GST_OBJECT_PARENT(f->element()) != GST_OBJECT(m_pipeline.get())) continue;
    if (renderer->frames() == 0) return false;
    any = true;
  }
  return any;
}

// Of the capabilities, this graph knows only the absolute seek.
HRESULT GstGraph::CheckCapabilities(DWORD* capabilities) {
  if (!capabilities) return E_POINTER;
  const DWORD asked = *capabilities;
  *capabilities = (asked & AM_SEEKING_CanSeekAbsolute) && CanSeek() ? AM_SEEKING_CanSeekAbsolute : 0;
  if (*capabilities == asked) return S_OK;
  return *capabilities ? S_FALSE : E_FAIL;
}

// Asked of the cued pipeline, which cannot seek when no element answers. Before it is cued
// a seek is kept until it is.
bool GstGraph::CanSeek() const {
  if (!m_prepared) return true;
  QueryPtr query(gst_query_new_seeking(GST_FORMAT_TIME));
  gboolean seekable = FALSE;
  if (gst_element_query(m_pipeline.get(), query.get()))
    gst_query_parse_seeking(query.get(), nullptr, &seekable, nullptr, nullptr);
  return seekable;
}

bool GstGraph::SeekTo(gint64 ns, double rate) {
  gint64 duration = DurationNs();
  if (duration > 0) ns = std::min(ns, duration);
  ns = std::max<gint64>(ns, 0);
  // An accurate seek past the last picture finds none and leaves the old one up: the
  // pipeline goes to the last picture, while the position reads where it was sent.
  gint64 lastPicture = LastPictureNs();
  gint64 to = lastPicture >= 0 ? std::min(ns, lastPicture) : ns;
  // A flush starts the streams anew: what stopped the old ones is no longer ahead.
  m_eos = false;
  m_streamFailed = false;
  {
    std::lock_guard<std::mutex> lock(m_eventMutex);
    m_abortPending = false;
  }
  m_seekTarget = ns;
  m_soughtPastPictures = to < ns ? ns : -1;
  auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
  if (!gst_element_seek(m_pipeline.get(), rate, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET, to, GST_SEEK_TYPE_NONE,
                        GST_CLOCK_TIME_NONE)) {
    PlatformLog("media", "seek to %" G_GINT64_FORMAT " ns refused", to);
    m_seekTarget = -1;
    m_soughtPastPictures = -1;
    return false;
  }
  // The seek finishes on the streaming threads; until the pipeline has settled, the position
  // reads the target, so callers see a synchronous graph without the UI thread waiting.
  return true;
}

// A flushing seek, at the graph's rate, to the position it reports.
bool GstGraph::SeekWhereItStands() {
  LONGLONG position = 0;
  GetCurrentPosition(&position);
  return SeekTo(position * 100, m_rate);
}

// The earliest of the video streams' last pictures, so that every pane has one to show.
gint64 GstGraph::LastPictureNs() const {
  gint64 last = -1;
  for (auto& f : m_filters) {
    auto* video = dynamic_cast<VideoRendererFilter*>(f.get());
    gint64 picture = video ? video->LastPictureNs() : -1;
    if (picture >= 0 && (last < 0 || picture < last)) last = picture;
  }
  return last;
}

HRESULT GstGraph::SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG*, DWORD) {
  if ((currentFlags & AM_SEEKING_AbsolutePositioning) == 0) return S_OK;
  if (!current) return E_POINTER;
  gint64 ns = *current * 100;
  if (!m_prepared) {
    m_seekTarget = std::max<gint64>(ns, 0);
    return S_OK;
  }
  return SeekTo(ns, m_rate) ? S_OK : E_FAIL;
}

// A finished file's duration does not change while it plays: the pipeline is asked until it
// knows it, and again after it reports a change or is taken down.
gint64 GstGraph::DurationNs() const {
  gint64 known = m_durationNs;
  if (known > 0) return known;
  gint64 d = -1;
  if (!gst_element_query_duration(m_pipeline.get(), GST_FORMAT_TIME, &d)) return -1;
  if (d > 0) m_durationNs = d;
  return d;
}

// After the end the pipeline stands a rounding short of the duration; the end reads as the
// duration. Right after a seek the pipeline cannot tell its position yet, so the target stands;
// after a seek beyond the last picture it stands until the pipeline has played past it.
HRESULT GstGraph::GetCurrentPosition(LONGLONG* position) {
  if (!position) return E_POINTER;
  gint64 duration = DurationNs();
  gint64 ns = -1;
  if (m_eos && duration > 0) {
    ns = duration;
  } else {
    GstState state, pending;
    bool settling = gst_element_get_state(m_pipeline.get(), &state, &pending, 0) == GST_STATE_CHANGE_ASYNC;
    bool known = m_prepared && gst_element_query_position(m_pipeline.get(), GST_FORMAT_TIME, &ns) && ns >= 0;
    if ((!known || settling) && m_seekTarget >= 0) ns = m_seekTarget;
    else if (known) m_seekTarget = -1;
    ns = std::max(ns, m_soughtPastPictures);
  }
  if (ns < 0) ns = 0;
  if (duration > 0) ns = std::min(ns, duration);
  *position = ns / 100;
  return S_OK;
}

HRESULT GstGraph::GetDuration(LONGLONG* duration) {
  if (!duration) return E_POINTER;
  gint64 d = DurationNs();
  if (d < 0) return E_FAIL;
  *duration = d / 100;
  return S_OK;
}

// A flushing seek at the current position changes the rate; none is made when the rate
// stays, since every resume sets the rate again.
HRESULT GstGraph::SetRate(double rate) {
  if (rate <= 0.0) return E_INVALIDARG;
  if (rate == m_rate) return S_OK;
  m_rate = rate;
  if (!m_prepared) return S_OK;
  return SeekWhereItStands() ? S_OK : E_FAIL;
}

HRESULT GstGraph::GetRate(double* rate) {
  if (!rate) return E_POINTER;
  *rate = m_rate;
  return S_OK;
}

HRESULT GstGraph::put_Volume(LONG volume) {
  m_volume = volume;
  for (auto& f : m_filters)
    if (auto* audio = dynamic_cast<AudioRendererFilter*>(f.get())) audio->SetVolume(volume);
  return S_OK;
}

HRESULT GstGraph::get_Volume(LONG* volume) {
  if (!volume) return E_POINTER;
  *volume = m_volume;
  return S_OK;
}

// Streaming threads: only the end, a changed duration and errors are noted. Dropping messages
// here keeps references to the pipeline alive, so they pass on to the watch, which ends them
// on the UI thread (a pipeline going to NULL discards what is left).
GstBusSyncReply GstGraph::BusSyncHandler(GstBus*, GstMessage* message, gpointer self) {
  static_cast<GstGraph*>(self)->OnBusMessage(message);
  return GST_BUS_PASS;
}

// UI thread, where the graph may change. A failed sound output is replaced. An error that
// stopped the streams also aborts a state change the pipeline was making (cueing after a
// seek, say), and leaves it short of the state it was asked for. It is asked again, so that
// what was read before the error plays out, and a later seek or run finds the pipeline in
// its state.
gboolean GstGraph::OnWatchedMessage(GstBus*, GstMessage* message, gpointer self) {
  auto* graph = static_cast<GstGraph*>(self);
  if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR) return G_SOURCE_CONTINUE;
  if (IsInSoundOutput(GST_MESSAGE_SRC(message))) graph->OnSoundOutputFailed(GST_MESSAGE_SRC(message));
  else if (graph->m_streamFailed && graph->m_prepared) graph->SetTarget(graph->m_target);
  return G_SOURCE_CONTINUE;
}

// The failed renderer plays on silently at once; the others follow the answer "none".
void GstGraph::OnSoundOutputFailed(GstObject* source) {
  for (auto& f : m_filters) {
    auto* audio = dynamic_cast<AudioRendererFilter*>(f.get());
    if (!audio || !audio->IsOutput(source)) continue;
    if (audio->FollowSoundOutput(false)) ResumeAfterSoundChange();
    ReportSoundOutputLost();
  }
}

// A new sink has not seen the stream yet and the old one may have been the clock: a flushing
// seek to where the graph stands feeds the new one and makes the pipeline choose its clock.
void GstGraph::ResumeAfterSoundChange() {
  if (!m_prepared || m_eos) return;
  bool playing = GST_STATE_TARGET(m_pipeline.get()) == GST_STATE_PLAYING;
  if (playing) gst_element_set_state(m_pipeline.get(), GST_STATE_PAUSED);
  SeekWhereItStands();
  if (playing) gst_element_set_state(m_pipeline.get(), GST_STATE_PLAYING);
}

void GstGraph::OnBusMessage(GstMessage* message) {
  switch (GST_MESSAGE_TYPE(message)) {
    // Streams that an error stopped end short of the recording's end: that is no end, but
    // the moment playback has shown all that could be read.
    case GST_MESSAGE_EOS:
      if (m_streamFailed) PostErrorAbort();
      else m_eos = true;
      break;
    case GST_MESSAGE_DURATION_CHANGED: m_durationNs = -1; break;
    case GST_MESSAGE_ERROR: {
      GError* raw = nullptr;
      gst_message_parse_error(message, &raw, nullptr);
      GErrorPtr error(raw);
      PlatformLog("media", "%s: %s", GST_OBJECT_NAME(GST_MESSAGE_SRC(message)), error ? error->message : "?");
      // A failed sound output costs the sound only (OnWatchedMessage).
      if (IsInSoundOutput(GST_MESSAGE_SRC(message))) break;
      m_error = true;
      m_streamFailed = true;
      break;
    }
    default: break;
  }
}

void GstGraph::PostErrorAbort() {
  {
    std::lock_guard<std::mutex> lock(m_eventMutex);
    m_abortPending = true;
  }
  m_eventArrived.notify_all();
}

HRESULT GstGraph::GetEvent(long* code, LONG_PTR* param1, LONG_PTR* param2, long msTimeout) {
  if (!code || !param1 || !param2) return E_POINTER;
  std::unique_lock<std::mutex> lock(m_eventMutex);
  auto pending = [this] { return m_abortPending; };
  if (msTimeout < 0) m_eventArrived.wait(lock, pending);
  else m_eventArrived.wait_for(lock, std::chrono::milliseconds(msTimeout), pending);
  if (!m_abortPending) return E_ABORT;
  m_abortPending = false;
  *code = EC_ERRORABORT;
  *param1 = E_FAIL;
  *param2 = 0;
  return S_OK;
}

}  // namespace platform::detail

namespace platform {

int LiveMediaPipelines() { return detail::g_livePipelines; }

}  // namespace platform
