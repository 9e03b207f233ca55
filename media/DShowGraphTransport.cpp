/*
 * Transport and queries for CDShowGraph. Run, Pause and Stop go through ChangeState, which moves
 * PlayState only when the graph accepts the change. Positions, durations and rate go through the
 * graph's IMediaSeeking. SetPosition records in m_bSoughtToEnd whether a seek reached the end, and
 * the next Run reads and clears it. The duration is read once into m_llDuration and kept until
 * TearDown clears it with the filters and the graph.
 */
#include <algorithm>

#include "media/DShowGraph.h"

using platform::ComPtr;

namespace {

constexpr float kMinRate = 0.5f;
constexpr float kMaxRate = 2.0f;

}  // namespace

HRESULT CDShowGraph::Run() {
  // Before initialisation each transport call returns -1 rather than a result from the graph.
  if (!m_bInitialised) return -1;
  // A graph already running, or with no graph built, is not run again.
  if (PlayState != PLAY_STATE_PAUSED && PlayState != PLAY_STATE_STOPPED) return VFW_E_WRONG_STATE;
  // Playback that ran to the end starts again; a recording sought to its end ends at once.
  LONGLONG position = 0, duration = 0;
  if (!m_bSoughtToEnd && GetCurrentPosition(&position) == S_OK && GetDuration(&duration) == S_OK &&
      position == duration)
    SetPosition(0);
  // The flag holds for one Run only.
  m_bSoughtToEnd = false;
  ComPtr<IMediaSeeking> seeking;
  HRESULT hr = GraphInterface(IID_IMediaSeeking, &seeking);
  if (FAILED(hr)) return hr;
  // A rate of exactly 1 is set as is; any other is clamped into [0.5, 2] and kept clamped, so a
  // stored 3.0 becomes 2.0 here and stays 2.0. The result of SetRate is not checked.
  if (m_fRate == 1.0f) {
    seeking->SetRate(1.0);
  } else {
    m_fRate = std::clamp(m_fRate, kMinRate, kMaxRate);
    seeking->SetRate(m_fRate);
  }
  hr = ChangeState(&IMediaControl::Run, PLAY_STATE_RUNNING);
  if (FAILED(hr)) return hr;
  ComPtr<IBasicAudio> audio;
  hr = GraphInterface(IID_IBasicAudio, &audio);
  // The balance is centred on every run when the graph has sound; the value returned is that of
  // asking for the audio interface, read after the graph was already set running.
  if (audio) audio->put_Balance(0);
  return hr;
}

HRESULT CDShowGraph::Pause() {
  if (!m_bInitialised) return -1;
  // Unlike Run and Stop, Pause needs only a graph, whatever the current state.
  if (!m_pGraphBuilder) return E_FAIL;
  return ChangeState(&IMediaControl::Pause, PLAY_STATE_PAUSED);
}

HRESULT CDShowGraph::Stop() {
  if (!m_bInitialised) return -1;
  // Only a running or paused graph is stopped; any other state returns VFW_E_WRONG_STATE and
  // leaves PlayState as it was.
  if (!IsRunningOrPaused(PlayState)) return VFW_E_WRONG_STATE;
  return ChangeState(&IMediaControl::Stop, PLAY_STATE_STOPPED);
}

// The state is what the graph did: a change it made, or has under way, is the new state and
// the result is that of having its control; a change it refused leaves the state as it was
// and is the result.
HRESULT CDShowGraph::ChangeState(HRESULT (IMediaControl::*pCall)(), int nPlayState) {
  ComPtr<IMediaControl> control;
  HRESULT hr = GraphInterface(IID_IMediaControl, &control);
  if (FAILED(hr)) return hr;
  // S_FALSE, a change still under way, is not a failure, so PlayState already takes the new state.
  HRESULT done = (control.get()->*pCall)();
  if (FAILED(done)) return done;
  PlayState = nPlayState;
  return hr;
}

HRESULT CDShowGraph::SetPosition(LONGLONG llPosition) {
  ComPtr<IMediaSeeking> seeking;
  HRESULT hr = GraphInterface(IID_IMediaSeeking, &seeking);
  if (FAILED(hr)) return hr;
  // A stream that cannot seek is not asked to. A seek not made is reported, so a step or a
  // slider move is not taken as done.
  DWORD capabilities = AM_SEEKING_CanSeekAbsolute;
  // CheckCapabilities gives S_OK only when every asked capability is there.
  hr = seeking->CheckCapabilities(&capabilities) == S_OK
           ? seeking->SetPositions(&llPosition, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning)
           : E_FAIL;
  LONGLONG duration = 0;
  // With a 5 s duration (50,000,000 units), a seek to 50,000,000 or beyond sets the flag; a failed
  // seek, or a duration of 0, clears it.
  m_bSoughtToEnd = SUCCEEDED(hr) && GetDuration(&duration) == S_OK && duration > 0 && llPosition >= duration;
  return hr;
}

HRESULT CDShowGraph::GetCurrentPosition(LONGLONG* pllPosition) {
  if (!pllPosition) return E_POINTER;
  *pllPosition = 0;
  // Without a graph the position is 0 and the call succeeds.
  if (!m_pGraphBuilder) return 0;
  ComPtr<IMediaSeeking> seeking;
  HRESULT hr = GraphInterface(IID_IMediaSeeking, &seeking);
  if (FAILED(hr)) return hr;
  return seeking->GetCurrentPosition(pllPosition);
}

HRESULT CDShowGraph::GetDuration(LONGLONG* pllDuration) {
  if (!pllDuration) return E_POINTER;
  if (!m_pGraphBuilder) {
    *pllDuration = 0;
    return 0;
  }
  // A cached duration of 0 counts as unread, so such a graph is asked again on every call.
  if (m_llDuration != 0) {
    *pllDuration = m_llDuration;
    return 0;
  }
  ComPtr<IMediaSeeking> seeking;
  HRESULT hr = GraphInterface(IID_IMediaSeeking, &seeking);
  if (FAILED(hr)) return hr;
  LONGLONG duration = 0;
  hr = seeking->GetDuration(&duration);
  if (FAILED(hr)) return hr;
  m_llDuration = duration;
  *pllDuration = duration;
  return 0;
}

bool CDShowGraph::TakeErrorAbort() {
  ComPtr<IMediaEventEx> events;
  if (FAILED(GraphInterface(IID_IMediaEventEx, &events)) || !events) return false;
  bool aborted = false;
  long code = 0;
  LONG_PTR param1 = 0, param2 = 0;
  while (events->GetEvent(&code, &param1, &param2, 0) == S_OK) aborted = aborted || code == EC_ERRORABORT;
  return aborted;
}

HRESULT CDShowGraph::SetVolume(long lVolume) {
  if (!m_pGraphBuilder) return 0;
  ComPtr<IBasicAudio> audio;
  HRESULT hr = GraphInterface(IID_IBasicAudio, &audio);
  if (FAILED(hr)) return hr;
  // Callers pass 0 for silence, which is mapped to AUDIO_VOLUME_SILENCE; other values go through
  // unchanged.
  audio->put_Volume(lVolume == 0 ? AUDIO_VOLUME_SILENCE : lVolume);
  return hr;
}

HRESULT CDShowGraph::RepaintVideo(HDC hdc) {
  // Only the first pane is repainted; without its renderer the call does nothing and succeeds.
  if (!m_pRenderer1) return 0;
  ComPtr<IVMRWindowlessControl> control;
  HRESULT hr = RequiredInterface(m_pRenderer1.get(), IID_IVMRWindowlessControl, &control);
  if (FAILED(hr)) return hr;
  return control->RepaintVideo(m_hWndVideo1, hdc);
}

HRESULT CDShowGraph::UpdateVideoWindows() {
  HRESULT hr = 0;
  // Modes 1 and 2 place the first pane and mode 2 also the second; the result is that of the last
  // placement made.
  if (m_pRenderer1 && (m_nMode == 1 || m_nMode == 2)) hr = PlaceVideo(m_pRenderer1.get(), m_hWndVideo1);
  if (m_pRenderer2 && m_nMode == 2) hr = PlaceVideo(m_pRenderer2.get(), m_hWndVideo2);
  return hr;
}

HRESULT CDShowGraph::GetCurrentImage(int nIndex, BYTE** ppDib) {
  if (!ppDib) return E_POINTER;
  *ppDib = nullptr;
  IBaseFilter* pRenderer = nullptr;
  if (nIndex == 0) pRenderer = m_pRenderer1.get();
  else if (nIndex == 1 && m_nMode == 2) pRenderer = m_pRenderer2.get();
  if (!pRenderer) return E_FAIL;
  ComPtr<IVMRWindowlessControl> control;
  HRESULT hr = RequiredInterface(pRenderer, IID_IVMRWindowlessControl, &control);
  if (FAILED(hr)) return hr;
  return control->GetCurrentImage(ppDib);
}

// The value is ignored and 1 is always returned.
int CDShowGraph::SetBrightness(int) { return 1; }

// The graph is brought to a full stop by the first removal, so nothing streams while
// filters go. Everything a reused object would report is cleared as well.
int CDShowGraph::TearDown() {
  // PlayState ends as NO_GRAPH without a graph and as STOPPED with one; clearing the notify window
  // stops graph events from reaching the window.
  PlayState = PLAY_STATE_NO_GRAPH;
  if (m_pGraphBuilder) {
    ComPtr<IMediaEventEx> events;
    if (SUCCEEDED(GraphInterface(IID_IMediaEventEx, &events)) && events) events->SetNotifyWindow(0, 0, 0);
    PlayState = PLAY_STATE_STOPPED;
  }
  ReleaseFilters();
  if (m_pGraphBuilder) {
    RemoveUnconnectedFilters(m_pGraphBuilder.get());
    m_pGraphBuilder.Reset();
  }
  m_llDuration = 0;
  m_bSoughtToEnd = false;
  m_bPrepared = 0;
  m_nVideoStreams = 0;
  return 0;
}

void CDShowGraph::ReleaseFilters() {
  // Renderers go first and the source last, so filters are removed from the downstream end back to
  // the start.
  ComPtr<IBaseFilter>* order[] = {&m_pAudioRenderer, &m_pRenderer1,  &m_pRenderer2, &m_pDecoder1,    &m_pDecoder2,
                                  &m_pConverter1,    &m_pConverter2, &m_pSplitter,  &m_pSourceFilter};
  for (ComPtr<IBaseFilter>* filter : order) {
    if (!*filter) continue;
    if (m_pGraphBuilder) m_pGraphBuilder->RemoveFilter(filter->get());
    filter->Reset();
  }
}

HRESULT CDShowGraph::FindPinByConnection(IBaseFilter* pFilter, bool bConnected, IPin** ppPin) {
  if (!pFilter || !ppPin) return E_POINTER;
  *ppPin = nullptr;
  ComPtr<IEnumPins> pins;
  HRESULT hr = pFilter->EnumPins(pins.Receive());
  if (FAILED(hr)) return hr;
  ComPtr<IPin> pin;
  while (pins->Next(1, pin.Receive(), nullptr) == S_OK) {
    ComPtr<IPin> peer;
    hr = pin->ConnectedTo(peer.Receive());
    if (FAILED(hr) && hr != VFW_E_NOT_CONNECTED) return hr;
    // VFW_E_NOT_CONNECTED counts as unconnected; any other error from ConnectedTo ends the search
    // with that error.
    if ((hr == S_OK) == bConnected) {
      *ppPin = pin.Detach();
      return S_OK;
    }
  }
  return VFW_E_NOT_FOUND;
}

// Every pin of the filter loses its connection, on both sides.
void CDShowGraph::DisconnectPins(IBaseFilter* pFilter) {
  ComPtr<IEnumPins> pins;
  if (FAILED(pFilter->EnumPins(pins.Receive()))) return;
  ComPtr<IPin> pin;
  while (pins->Next(1, pin.Receive(), nullptr) == S_OK) {
    ComPtr<IPin> peer;
    // Both ends are disconnected, as the graph keeps each side's connection on its own pin.
    if (pin->ConnectedTo(peer.Receive()) == S_OK) peer->Disconnect();
    pin->Disconnect();
  }
}

HRESULT CDShowGraph::RemoveUnconnectedFilters(IGraphBuilder* pGraph) {
  if (!pGraph) return E_POINTER;
  ComPtr<IEnumFilters> filters;
  HRESULT hr = pGraph->EnumFilters(filters.Receive());
  if (FAILED(hr)) return hr;
  ComPtr<IBaseFilter> filter;
  while (filters->Next(1, filter.Receive(), nullptr) == S_OK) {
    ComPtr<IPin> pin;
    hr = FindPinByConnection(filter.get(), true, pin.Receive());
    // Only filters with no connected pin are removed, and a failed removal or search stops the
    // walk with that error.
    if (hr == VFW_E_NOT_FOUND) {
      DisconnectPins(filter.get());
      hr = pGraph->RemoveFilter(filter.get());
    }
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}
