/*
 * A windowless video renderer built on an appsink. The appsink's callbacks run on the streaming
 * thread and hand each preroll and sample to a FrameStore shared with the filter. The callbacks
 * hold their own shared_ptr, so the store outlives the filter until the appsink drops them. The
 * VMR methods set the destination rectangle and clipping window on the store and ask it to
 * present, and GetCurrentImage copies the store's still picture out as a packed bottom-up DIB.
 */
#include "platform/media/detail/VideoRendererFilter.h"

#include <gst/app/gstappsink.h>

#include <algorithm>
#include <cstring>

#include "platform/media/detail/FrameStore.h"
#include "platform/media/MediaDiagnostics.h"
#include "platform/win/VideoOverlay.h"

namespace platform::detail {

namespace {

using StoreHandle = std::shared_ptr<FrameStore>;

GstFlowReturn OnPreroll(GstAppSink* sink, gpointer data) {
  (*static_cast<StoreHandle*>(data))->Store(gst_app_sink_pull_preroll(sink));
  return GST_FLOW_OK;
}

GstFlowReturn OnSample(GstAppSink* sink, gpointer data) {
  (*static_cast<StoreHandle*>(data))->Store(gst_app_sink_pull_sample(sink));
  return GST_FLOW_OK;
}

void DeleteHandle(gpointer data) { delete static_cast<StoreHandle*>(data); }

}  // namespace

VideoRendererFilter* VideoRendererFilter::Create() {
  ElementRef sink = MakeElement("appsink");
  // Null when the appsink plugin is not installed.
  if (!sink) return nullptr;
  auto* filter = new VideoRendererFilter(std::move(sink));
  filter->AddStaticPin(PINDIR_INPUT, MEDIATYPE_Video, "sink");
  return filter;
}

VideoRendererFilter::VideoRendererFilter(ElementRef sink)
    : GstFilterBase(std::move(sink)), m_store(std::make_shared<FrameStore>()) {
  CapsPtr caps(gst_caps_from_string("video/x-raw"));
  // max-buffers 1 with drop keeps only the newest sample queued and drops older ones, and sync
  // holds each sample until its clock time.
  g_object_set(element(), "caps", caps.get(), "sync", TRUE, "max-buffers", 1u, "drop", TRUE, nullptr);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_preroll = OnPreroll;
  callbacks.new_sample = OnSample;
  // A heap copy of the shared_ptr serves as user data, so the streaming thread's store stays alive
  // independently of the filter.
  gst_app_sink_set_callbacks(GST_APP_SINK(element()), &callbacks, new StoreHandle(m_store), DeleteHandle);
}

VideoRendererFilter::~VideoRendererFilter() { m_store->Detach(); }

HRESULT VideoRendererFilter::QueryExtra(REFIID riid, void** ppv) {
  if (riid == IID_IVMRFilterConfig) return AnswerInterface<IVMRFilterConfig>(this, ppv);
  if (riid == IID_IVMRWindowlessControl) return AnswerInterface<IVMRWindowlessControl>(this, ppv);
  *ppv = nullptr;
  return E_NOINTERFACE;
}

// Only windowless mode is accepted.
HRESULT VideoRendererFilter::SetRenderingMode(DWORD mode) { return mode == VMRMode_Windowless ? S_OK : E_INVALIDARG; }

HRESULT VideoRendererFilter::SetVideoPosition(const RECT*, const RECT* dest) {
  if (!dest) return E_POINTER;
  // The source rectangle is ignored; the whole picture is scaled to the destination.
  m_store->m_dest = CRect(*dest);
  if (m_store->m_hwnd) m_store->Present();
  return S_OK;
}

HRESULT VideoRendererFilter::SetVideoClippingWindow(HWND hwnd) {
  // Moving to a different window clears the overlay left on the old one.
  if (m_store->m_hwnd && m_store->m_hwnd != hwnd) ClearVideoOverlay(m_store->m_hwnd);
  m_store->m_hwnd = hwnd;
  return S_OK;
}

HRESULT VideoRendererFilter::RepaintVideo(HWND, HDC) {
  m_store->Present();
  return S_OK;
}

// A packed picture: BITMAPINFOHEADER, then 32-bit rows from the bottom up.
HRESULT VideoRendererFilter::GetCurrentImage(BYTE** dib) {
  if (!dib) return E_POINTER;
  *dib = nullptr;
  std::shared_ptr<const VideoFrame> frame = m_store->Still();
  // There is no still before the first preroll or sample arrives.
  if (!frame || frame->width <= 0 || frame->height <= 0) return E_FAIL;
  size_t rowBytes = static_cast<size_t>(frame->width) * 4;
  size_t imageBytes = rowBytes * static_cast<size_t>(frame->height);
  // For 320×240: rowBytes 1280 and imageBytes 307200, so the block is sizeof(BITMAPINFOHEADER) +
  // 307200. The caller frees it with CoTaskMemFree.
  auto* block = static_cast<BYTE*>(CoTaskMemAlloc(sizeof(BITMAPINFOHEADER) + imageBytes));
  if (!block) return E_OUTOFMEMORY;
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = frame->width;
  // A positive biHeight marks the DIB as bottom-up.
  header.biHeight = frame->height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(imageBytes);
  std::memcpy(block, &header, sizeof header);
  BYTE* rows = block + sizeof header;
  for (int y = 0; y < frame->height; ++y) {
    // Output row y takes frame row height-1-y, so the frame's top row is written last, as a
    // bottom-up DIB needs.
    const uint32_t* src = frame->pixels.data() + static_cast<size_t>(frame->height - 1 - y) * frame->width;
    std::memcpy(rows + static_cast<size_t>(y) * rowBytes, src, rowBytes);
  }
  *dib = block;
  return S_OK;
}

// The stream's own length, not the recording's: the sound may go on after the last picture.
gint64 VideoRendererFilter::LastPictureNs() const {
  GstPad* pad = pins().empty() ? nullptr : pins()[0]->Pad();
  gint64 end = -1;
  // The duration is asked upstream of the input pad; -1 while it is unknown or not positive.
  if (!pad || !gst_pad_peer_query_duration(pad, GST_FORMAT_TIME, &end) || end <= 0) return -1;
  CapsPtr caps(gst_pad_get_current_caps(pad));
  GstVideoInfo info;
  if (!caps || !gst_video_info_from_caps(&info, caps.get()) || info.fps_n <= 0 || info.fps_d <= 0) return -1;
  // One frame's length: GST_SECOND·fps_d/fps_n, so 25/1 gives 40 000 000 ns. With end at 10 s the
  // result is 9 980 000 000.
  gint64 frame = static_cast<gint64>(gst_util_uint64_scale_int(GST_SECOND, info.fps_d, info.fps_n));
  // Clamped to 0 for a stream shorter than half a frame.
  return std::max<gint64>(end - frame / 2, 0);
}

void VideoRendererFilter::OnRemovedFromGraph() {
  // The store is detached before the base filter's own removal.
  m_store->Detach();
  GstFilterBase::OnRemovedFromGraph();
}

std::uint64_t VideoRendererFilter::frames() const { return m_store->m_frames; }
double VideoRendererFilter::firstFrameMs() const { return m_store->m_firstFrameMs; }

}  // namespace platform::detail

namespace platform {

std::uint64_t RenderedFrameCount(IBaseFilter* renderer) {
  // The dynamic_cast yields null for any other filter, which counts as 0 frames.
  auto* r = dynamic_cast<detail::VideoRendererFilter*>(renderer);
  return r ? r->frames() : 0;
}

double FirstFrameMilliseconds(IBaseFilter* renderer) {
  auto* r = dynamic_cast<detail::VideoRendererFilter*>(renderer);
  return r ? r->firstFrameMs() : -1.0;
}

}  // namespace platform
