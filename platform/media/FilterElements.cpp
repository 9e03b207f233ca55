/*
 * Tells whether a media class can be made on this system. A class in the table is judged by
 * whether the GStreamer elements it needs are installed, each need met by any of its alternative
 * names. Replaced classes, and classes not in the table, are judged by creating one and releasing
 * it. MissingFilterElements lists the first name of every unmet need across the table, without
 * duplicates.
 */
#include "platform/media/FilterElements.h"

#include <gst/gst.h>

#include <algorithm>

#include "platform/media/MediaInterfaces.h"
#include "platform/media/detail/ClassTable.h"
#include "platform/media/detail/FilterElementNames.h"
#include "platform/media/detail/GstRef.h"

namespace platform {

namespace {

using Alternatives = std::vector<const char*>;

struct ClassNeeds {
  const CLSID* clsid;
  std::vector<Alternatives> needs;  // each one of them, by any of its names
};

const std::vector<ClassNeeds>& Table() {
  using namespace detail::elements;
  static const std::vector<ClassNeeds> table = {
      {&CLSID_VideoDecoder, {{kH264Parser}, {kH264Decoder}, {kBalance}, {kFlip}}},
      {&CLSID_AacDecoder, {{kAacDecoders[0], kAacDecoders[1], kAacDecoders[2]}}},
      {&CLSID_BrightnessFilter, {{kBalance}}},
  };
  return table;
}

bool Installed(const char* name) {
  return static_cast<bool>(detail::GstRef<GstElementFactory>::Adopt(gst_element_factory_find(name)));
}

// The first name of the alternatives when none is installed, else null.
const char* Missing(const Alternatives& alternatives) {
  for (const char* name : alternatives)
    if (Installed(name)) return nullptr;
  // The first name stands for the whole need in reports.
  return alternatives.front();
}

bool MadeAndReleased(REFCLSID clsid) {
  ComPtr<IBaseFilter> object;
  HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter, object.ReceiveVoid());
  // The object is released when object leaves scope; only a success with a non-null result counts.
  return SUCCEEDED(hr) && object;
}

}  // namespace

bool IsMediaClassAvailable(REFCLSID clsid) {
  // A test replacement takes precedence over the table, so the replacement itself is tried.
  if (IsMediaClassReplaced(clsid)) return MadeAndReleased(clsid);
  for (const ClassNeeds& c : Table()) {
    if (*c.clsid != clsid) continue;
    // The framework is set up before any element factory is looked up.
    detail::EnsureMediaFramework();
    for (const Alternatives& a : c.needs)
      if (Missing(a)) return false;
    return true;
  }
  return MadeAndReleased(clsid);
}

std::vector<std::string> MissingFilterElements() {
  detail::EnsureMediaFramework();
  std::vector<std::string> missing;
  for (const ClassNeeds& c : Table()) {
    for (const Alternatives& a : c.needs) {
      const char* name = Missing(a);
      if (name && std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
    }
  }
  return missing;
}

}  // namespace platform
