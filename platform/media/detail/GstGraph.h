#pragma once
// The filter graph over one GstPipeline: filters, connection (with a decoder inserted
// where two pins do not fit), transport, seeking and sound.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/media/MediaInterfaces.h"
#include "platform/media/detail/GstFilter.h"

namespace platform::detail {

class GstGraph : public IGraphBuilder,
                 public IMediaControl,
                 public IMediaSeeking,
                 public IMediaEventEx,
                 public IBasicAudio,
                 public RefCounted {
public:
  GstGraph();
  ~GstGraph() override;
  RODEMIR_IUNKNOWN_IMPL
  HRESULT QueryInterface(REFIID riid, void** ppv) override;

  // IFilterGraph, IGraphBuilder
  HRESULT AddFilter(IBaseFilter* filter, LPCWSTR name) override;
  HRESULT RemoveFilter(IBaseFilter* filter) override;
  HRESULT EnumFilters(IEnumFilters** filters) override;
  HRESULT Connect(IPin* out, IPin* in) override;

  // IMediaControl
  HRESULT Run() override;
  HRESULT Pause() override;
  HRESULT Stop() override;
  HRESULT StopWhenReady() override;

  // IMediaSeeking
  HRESULT CheckCapabilities(DWORD* capabilities) override;
  HRESULT SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG* stop, DWORD stopFlags) override;
  HRESULT GetCurrentPosition(LONGLONG* position) override;
  HRESULT GetDuration(LONGLONG* duration) override;
  HRESULT SetRate(double rate) override;
  HRESULT GetRate(double* rate) override;

  // IMediaEventEx
  HRESULT GetEvent(long* code, LONG_PTR* param1, LONG_PTR* param2, long msTimeout) override;
  HRESULT SetNotifyWindow(OAHWND, LONG, LONG_PTR) override { return S_OK; }

  // IBasicAudio
  HRESULT put_Volume(LONG volume) override;
  HRESULT get_Volume(LONG* volume) override;
  HRESULT put_Balance(LONG) override { return S_OK; }

  GstElement* pipeline() const { return m_pipeline.get(); }
  // After a sound renderer changed its sink: the sound branch starts again where the graph
  // stands, and the pipeline picks its clock anew.
  void ResumeAfterSoundChange();

private:
  enum class Target { Paused, Playing };
  HRESULT ConnectDirect(GstPinBase* out, GstPinBase* in);
  HRESULT ConnectThroughDecoder(GstPinBase* out, GstPinBase* in);
  void TakeOutUnusedFilters();
  bool IsUsed(GstFilterBase* filter, int depth) const;
  HRESULT SetTarget(Target target);
  bool WaitForState(int milliseconds);
  bool CanSeek() const;
  bool SeekTo(gint64 nanoseconds, double rate);  // false when the pipeline refused it
  bool SeekWhereItStands();
  gint64 LastPictureNs() const;
  bool ReadyAfterError();
  bool PicturesIn() const;
  void PostErrorAbort();
  gint64 DurationNs() const;
  void OnBusMessage(GstMessage* message);
  static GstBusSyncReply BusSyncHandler(GstBus*, GstMessage* message, gpointer self);
  static gboolean OnWatchedMessage(GstBus*, GstMessage* message, gpointer self);
  void OnSoundOutputFailed(GstObject* source);

  ElementRef m_pipeline;
  std::vector<ComPtr<GstFilterBase>> m_filters;
  bool m_prepared = false;           // the pipeline has left NULL
  Target m_target = Target::Paused;  // the state last asked for
  double m_rate = 1.0;
  LONG m_volume = 0;                             // hundredths of a decibel
  gint64 m_seekTarget = -1;                      // ns, reported until the pipeline can tell its position
  gint64 m_soughtPastPictures = -1;              // ns, the least position read after a seek beyond the last picture
  mutable std::atomic<gint64> m_durationNs{-1};  // once known; asked again after a change
  std::atomic<bool> m_eos{false};
  std::atomic<bool> m_error{false};
  std::atomic<bool> m_streamFailed{false};  // an error stopped the streams since the last flush
  std::mutex m_eventMutex;
  std::condition_variable m_eventArrived;
  bool m_abortPending = false;  // guarded by m_eventMutex
  BusWatch m_busWatch;
};

}  // namespace platform::detail
