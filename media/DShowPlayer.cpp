/*
 * Plays one media file at a time through a CDShowGraph that the player owns alone and rebuilds on
 * each Open, using the video windows that Init records, so Init must come first. Transport calls
 * forward to the graph, converting milliseconds or seconds to its units through kUnitsPerMs, and
 * return 1 for success and 0 for failure.
 */
#include "media/DShowPlayer.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "media/UsageMarker.h"
#include "platform/media/FilterElements.h"

namespace {

// Caps a capture at 16384 × 4 × 16384 bytes (1 GiB) for the flipped row copy.
constexpr LONG kMaxCaptureSide = 16384;

// Frees the block that GetCurrentImage hands out, through the COM task allocator, on every return
// path.
struct TaskMemFree {
  void operator()(BYTE* p) const { CoTaskMemFree(p); }
};
using TaskMemOwner = std::unique_ptr<BYTE, TaskMemFree>;

// A step of dSeconds in the graph's units, truncated toward zero.
LONGLONG StepUnits(double dSeconds) { return static_cast<LONGLONG>(dSeconds * kUnitsPerMs * 1000.0); }

// Asks the installed classes; making a decoder only to release it would load it.
bool CanCreate(REFCLSID clsid) { return platform::IsMediaClassAvailable(clsid); }

}  // namespace

CDShowPlayer::CDShowPlayer() { WriteUsageMarker(L"usingDShow"); }

CDShowPlayer::~CDShowPlayer() { Close(); }

void CDShowPlayer::Init(HWND hWndVideo1, HWND hWndVideo2) {
  m_nMode = 2;
  m_hWndVideo1 = hWndVideo1;
  m_hWndVideo2 = hWndVideo2;
  // A repeated Init only updates the stored windows; the next Open passes them to its new graph.
  if (!m_pGraph) {
    m_pGraph = std::make_unique<CDShowGraph>(m_nMode, m_hWndVideo1, m_hWndVideo2);
    m_pGraph->ResetState(m_bBrightnessFilters);
  }
}

// Any previous graph is discarded before the new one is built, so a failed Open returns 0 with the
// player closed.
int CDShowPlayer::Open(LPCWSTR pszPath) {
  if (!m_hWndVideo1 || !pszPath) return 0;
  if (m_pGraph) m_pGraph->Stop();
  Seek(0);
  Close();
  m_pGraph = std::make_unique<CDShowGraph>(m_nMode, m_hWndVideo1, m_hWndVideo2);
  m_pGraph->ResetState(m_bBrightnessFilters);
  if (m_pGraph->OpenFile(pszPath) >= 0) return 1;
  Close();
  return 0;
}

int CDShowPlayer::Close() {
  if (m_pGraph) {
    m_pGraph->TearDown();
    m_pGraph.reset();
  }
  return 1;
}

int CDShowPlayer::Play() {
  if (!m_pGraph) return 1;
  return m_pGraph->Run() < 0 ? 0 : 1;
}

int CDShowPlayer::Seek(int nMilliseconds) {
  if (!m_pGraph || !m_pGraph->m_pGraphBuilder) return 1;
  return m_pGraph->SetPosition(static_cast<LONGLONG>(nMilliseconds) * kUnitsPerMs) < 0 ? 0 : 1;
}

int CDShowPlayer::SetRate(float fRate) {
  if (!m_pGraph) return 0;
  // The state is read before Pause so that only a running graph is restarted; the result is 1
  // whenever a graph exists.
  int state = m_pGraph->PlayState;
  m_pGraph->Pause();
  m_pGraph->m_fRate = fRate;
  if (state == PLAY_STATE_RUNNING) m_pGraph->Run();
  return 1;
}

int CDShowPlayer::StepBackward(double dSeconds) {
  if (!m_pGraph || !IsRunningOrPaused(m_pGraph->PlayState)) return 0;
  LONGLONG position = 0;
  if (m_pGraph->GetCurrentPosition(&position) < 0) return 0;
  // Example: at 2 s, a 5 s step back gives -3 s, which is clamped to the start.
  LONGLONG target = position + StepUnits(-dSeconds);
  if (target < 0) target = 0;
  if (m_pGraph->m_pGraphBuilder && m_pGraph->SetPosition(target) < 0) return 0;
  return 1;
}

// A step needs the duration to clamp to; without it the step is refused rather than sent
// to the start.
int CDShowPlayer::StepForward(double dSeconds) {
  if (!m_pGraph || !IsRunningOrPaused(m_pGraph->PlayState)) return 0;
  LONGLONG position = 0;
  if (m_pGraph->GetCurrentPosition(&position) < 0) return 0;
  LONGLONG duration = 0;
  if (m_pGraph->GetDuration(&duration) < 0 || duration <= 0) return 0;
  LONGLONG target = position + StepUnits(dSeconds);
  // Example: 4 s before the end, a 10 s step stops at the duration.
  if (target > duration) target = duration;
  if (m_pGraph->m_pGraphBuilder && m_pGraph->SetPosition(target) < 0) return 0;
  return 1;
}

ULONGLONG CDShowPlayer::GetPosition() {
  LONGLONG position = 0;
  if (!m_pGraph || m_pGraph->GetCurrentPosition(&position) < 0) return 0;
  return static_cast<ULONGLONG>(position) / static_cast<ULONGLONG>(kUnitsPerMs);
}

ULONGLONG CDShowPlayer::GetDuration() {
  LONGLONG duration = 0;
  if (!m_pGraph || m_pGraph->GetDuration(&duration) < 0) return 0;
  return static_cast<ULONGLONG>(duration) / static_cast<ULONGLONG>(kUnitsPerMs);
}

int CDShowPlayer::SetDefaultVolume() {
  if (!m_pGraph) return 1;
  // 1000 × log10(0.5) is about -301, which puts the default at half on that logarithmic scale; the
  // 1e-10 floor keeps log10 finite.
  int volume = static_cast<int>(1000.0 * std::log10(1e-10 + (1.0 - 1e-10) * 0.5));
  return m_pGraph->SetVolume(volume) < 0 ? 0 : 1;
}

// Only a plain 32-bit picture of a sane size that fits its block is taken; anything else
// is refused. Without a graph object there is nothing to capture, which is a failure.
int CDShowPlayer::CaptureImage(int nIndex, CBitmap& bitmap) {
  // The target must not hold a bitmap yet.
  if (!m_pGraph || bitmap.GetSafeHandle()) return 0;
  BYTE* pBlock = nullptr;
  const HRESULT hr = m_pGraph->GetCurrentImage(nIndex, &pBlock);
  const TaskMemOwner dib(pBlock);
  if (FAILED(hr) || !dib) return 0;
  BITMAPINFOHEADER header;
  std::memcpy(&header, dib.get(), sizeof header);
  bool valid = header.biSize >= sizeof header && header.biBitCount == 32 && header.biCompression == BI_RGB &&
               header.biWidth > 0 && header.biHeight > 0 && header.biWidth <= kMaxCaptureSide &&
               header.biHeight <= kMaxCaptureSide;
  size_t rowBytes = valid ? static_cast<size_t>(header.biWidth) * 4 : 0;
  // A nonzero biSizeImage below rows × height means the pixels do not fill the block; 0 is
  // allowed, as BI_RGB permits.
  if (valid && header.biSizeImage != 0 && header.biSizeImage < rowBytes * static_cast<size_t>(header.biHeight))
    valid = false;
  if (!valid) return 0;
  std::vector<BYTE> buffer(rowBytes * static_cast<size_t>(header.biHeight));
  const BYTE* rows = dib.get() + header.biSize;
  // DIB rows run bottom-up and CreateBitmap takes them top-down, so buffer row i is source row
  // height-1-i: with height 3, row 0 comes from row 2.
  for (int i = 0; i < header.biHeight; ++i)
    std::memcpy(buffer.data() + static_cast<size_t>(i) * rowBytes,
                rows + static_cast<size_t>(header.biHeight - 1 - i) * rowBytes, rowBytes);
  HBITMAP hBitmap = ::CreateBitmap(header.biWidth, header.biHeight, 1, 32, buffer.data());
  if (!hBitmap) return 0;
  bitmap.Attach(reinterpret_cast<HGDIOBJ>(hBitmap));
  return 1;
}

// -2 means no graph or no video decoder, -3 no AAC decoder, -4 no brightness filter, and 1 that
// all can be created.
int CDShowPlayer::CheckFilters() {
  if (!m_pGraph || !CanCreate(CLSID_VideoDecoder)) return -2;
  if (!m_pGraph || !CanCreate(CLSID_AacDecoder)) return -3;
  return IsBrightnessFilterRegistered() ? 1 : -4;
}

bool CDShowPlayer::IsBrightnessFilterRegistered() { return m_pGraph && CanCreate(CLSID_BrightnessFilter); }
