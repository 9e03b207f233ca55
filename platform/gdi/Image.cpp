/*
 * Gives CImage a 32-bit bitmap held by handle in the GDI table, and saves it as a JPEG. Every
 * accessor looks the handle up afresh, so a missing bitmap yields 0, null or CLR_INVALID. Save
 * encodes with libjpeg-turbo and hands the bytes to WriteAtomically, and FromErrno turns errno
 * values into HRESULTs.
 */
#include "platform/gdi/Image.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/detail/FileBeside.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/detail/GdiTable.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

using namespace platform::detail;

namespace {

constexpr int kJpegQuality = 90;

// ENOENT and ENOTDIR both map to path not found, the three permission errors map to
// E_ACCESSDENIED, and any other value maps to E_FAIL.
HRESULT FromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return static_cast<HRESULT>(0x80070003u);  // path not found
    case EACCES:
    case EPERM:
    case EROFS: return E_ACCESSDENIED;
    case ENOSPC: return static_cast<HRESULT>(0x80070070u);  // disk full
    default: return E_FAIL;
  }
}

// The compressor handle and its output buffer come from the library, so they go back through
// tjDestroy and tjFree.
struct TjDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};
struct TjBufferDeleter {
  void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// Compares the lower-cased text after the last dot: "shot.JPEG" passes, while "shot.png" and a
// name with no dot do not.
bool HasJpegExtension(const std::string& path) {
  auto dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return ext == "jpg" || ext == "jpeg";
}

// Writes all of `data` to a new file beside `path`, flushed to the disk, then renames it over
// `path`; on any failure the new file is removed and `path` is left as it was. A full or
// failing disk may only tell at the flush; a card pulled then must not leave a truncated
// picture under the name.
HRESULT WriteAtomically(const std::string& path, const unsigned char* data, size_t size) {
  FileBeside temp = CreateFileBeside(path);
  if (temp.fd < 0) return FromErrno(errno);
  int error = WriteAll(temp.fd, data, size);
  if (error == 0 && fsync(temp.fd) != 0) error = errno;
  // Only the first error is kept; close still runs after a failed write or flush, so the
  // descriptor is released.
  if (close(temp.fd) != 0 && error == 0) error = errno;
  // The new file sits in the same directory, so rename replaces `path` in one step.
  if (error == 0 && rename(temp.path.c_str(), path.c_str()) != 0) error = errno;
  if (error == 0) return S_OK;
  unlink(temp.path.c_str());
  return FromErrno(error);
}

}  // namespace

CImage::~CImage() { Destroy(); }

BOOL CImage::Create(int nWidth, int nHeight, int nBPP, DWORD) {
  if (nBPP != 32) return FALSE;
  // A negative height is taken by its absolute value. The old bitmap is destroyed only after the
  // new one exists, so a failed Create keeps it.
  HBITMAP h = ::CreateCompatibleBitmap(nullptr, nWidth, nHeight > 0 ? nHeight : -nHeight);
  if (!h) return FALSE;
  Destroy();
  m_hBitmap = h;
  return TRUE;
}

void CImage::Attach(HBITMAP hBitmap) {
  // Attach takes ownership and deletes any bitmap held before; Detach hands ownership back without
  // deleting.
  Destroy();
  m_hBitmap = hBitmap;
}

HBITMAP CImage::Detach() {
  HBITMAP h = m_hBitmap;
  m_hBitmap = nullptr;
  return h;
}

void CImage::Destroy() {
  if (m_hBitmap) ::DeleteObject(ToGdi(m_hBitmap));
  m_hBitmap = nullptr;
}

int CImage::GetWidth() const {
  GdiDataPtr d = LookupGdiObject(ToGdi(m_hBitmap), GdiKind::Bitmap);
  return d ? d->surface->width() : 0;
}

int CImage::GetHeight() const {
  GdiDataPtr d = LookupGdiObject(ToGdi(m_hBitmap), GdiKind::Bitmap);
  return d ? d->surface->height() : 0;
}

void* CImage::GetBits() {
  GdiDataPtr d = LookupGdiObject(ToGdi(m_hBitmap), GdiKind::Bitmap);
  return d ? d->surface->pixels() : nullptr;
}

int CImage::GetPitch() const {
  GdiDataPtr d = LookupGdiObject(ToGdi(m_hBitmap), GdiKind::Bitmap);
  return d ? d->surface->stride() : 0;
}

COLORREF CImage::GetPixel(int x, int y) const {
  GdiDataPtr d = LookupGdiObject(ToGdi(m_hBitmap), GdiKind::Bitmap);
  if (!d || x < 0 || y < 0 || x >= d->surface->width() || y >= d->surface->height()) return CLR_INVALID;
  return platform::ColorFromPixel(d->surface->At(x, y));
}

void CImage::SetPixel(int x, int y, COLORREF color) {
  GdiDataPtr d = LookupGdiObject(ToGdi(m_hBitmap), GdiKind::Bitmap);
  if (!d || x < 0 || y < 0 || x >= d->surface->width() || y >= d->surface->height()) return;
  d->surface->Set(x, y, platform::PixelFromColor(color));
}

HRESULT CImage::Save(LPCWSTR pszFileName, Gdiplus::ImageFormatId guidFileType) const {
  GdiDataPtr d = LookupGdiObject(ToGdi(m_hBitmap), GdiKind::Bitmap);
  if (!d || !pszFileName || !*pszFileName) return E_FAIL;
  std::string path = WideToFileSystem(pszFileName);
  // The file is always written as JPEG: either the JPEG format id or a .jpg/.jpeg name is enough,
  // so a .jpg path with another format id still succeeds.
  if (!(guidFileType == Gdiplus::ImageFormatJPEG) && !HasJpegExtension(path)) return E_FAIL;

  const platform::Surface& s = *d->surface;
  std::unique_ptr<void, TjDeleter> tj(tjInitCompress());
  if (!tj) return E_FAIL;
  // out starts null, so tjCompress2 allocates the output buffer itself, 4:2:0 subsampled at
  // quality 90.
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  // Surface bytes are B, G, R, x in memory, top row first.
  int rc = tjCompress2(tj.get(), reinterpret_cast<const unsigned char*>(s.pixels()), s.width(), s.stride(), s.height(),
                       TJPF_BGRX, &out, &outSize, TJSAMP_420, kJpegQuality, 0);
  // The buffer is taken over before rc is checked, so one allocated by a failed call is freed too.
  std::unique_ptr<unsigned char, TjBufferDeleter> jpeg(out);
  if (rc != 0) {
    PlatformLog("gdi", "JPEG encoding failed: %s", tjGetErrorStr2(tj.get()));
    return E_FAIL;
  }
  HRESULT hr = WriteAtomically(path, jpeg.get(), outSize);
  if (FAILED(hr)) PlatformLog("gdi", "cannot write %s", path.c_str());
  return hr;
}
