#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/UiDispatch.h"
#include "platform/media/MediaDiagnostics.h"
#include "platform/media/MediaInterfaces.h"
#include "platform/media/Volume.h"
#include "platform/media/detail/GstFilters.h"
#include "platform/media/detail/GstGraph.h"
#include "platform/media/detail/SoundOutputMonitor.h"
#include "platform/media/detail/SoundOutputSink.h"
#include "platform/media/detail/VolumeListeners.h"

namespace platform::detail {

namespace {

// Marks the renderer's bin, so that an element's error can be told apart on any thread.
GQuark SoundOutputQuark() { return g_quark_from_static_string("rodemir-sound-output"); }

bool Contains(GstObject* ancestor, GstObject* object) {
  return object == ancestor || gst_object_has_as_ancestor(object, ancestor);
}

// The sink a new renderer starts with: none is tried while the output is known to be gone.
ElementRef FirstSink() {
  if (SoundOutputKnownAbsent()) return {};
  return OpenSoundSink(ReadSoundSinkChoice());
}

GstPadProbeReturn HoldSound(GstPad*, GstPadProbeInfo*, gpointer) { return GST_PAD_PROBE_OK; }

}  // namespace

bool IsInSoundOutput(GstObject* object) {
  using ObjectRef = GstRef<GstObject>;
  for (ObjectRef o = ObjectRef::Share(object); o; o = ObjectRef::Adopt(gst_object_get_parent(o.get())))
    if (g_object_get_qdata(G_OBJECT(o.get()), SoundOutputQuark())) return true;
  return false;
}

AudioRendererFilter* AudioRendererFilter::Create() {
  ElementRef sink = FirstSink();
  const bool silent = !sink;
  if (silent) sink = MakeSilentSink();
  if (!sink) return nullptr;
  GstElement* volume = gst_element_factory_make("volume", nullptr);
  ElementRef bin = MakeChainBin(nullptr, {gst_element_factory_make("audioconvert", nullptr),
                                          gst_element_factory_make("audioresample", nullptr), volume, sink.get()});
  if (!bin) {
    gst_element_set_state(sink.get(), GST_STATE_NULL);
    return nullptr;
  }
  g_object_set_qdata(G_OBJECT(bin.get()), SoundOutputQuark(), GINT_TO_POINTER(1));
  auto* filter = new AudioRendererFilter(std::move(bin), volume, sink.get(), silent);
  filter->AddStaticPin(PINDIR_INPUT, MEDIATYPE_Audio, "sink");
  if (silent) ReportSoundOutputLost();
  return filter;
}

AudioRendererFilter::AudioRendererFilter(ElementRef bin, GstElement* volume, GstElement* sink, bool silent)
    : GstFilterBase(std::move(bin)), m_volume(volume), m_sink(sink), m_silent(silent) {
  SettleSink();
  m_listener = AddVolumeListener([this] { Apply(); });
  m_follower = AddSoundOutputFollower([this](bool present) {
    if (FollowSoundOutput(present) && graph()) graph()->ResumeAfterSoundChange();
  });
  Apply();
}

AudioRendererFilter::~AudioRendererFilter() {
  RemoveSoundOutputFollower(m_follower);
  RemoveVolumeListener(m_listener);
}

// The sink after the volume is replaced in place; the bin keeps its state and its pad.
// Sound held back at the volume meanwhile never finds the volume unlinked, which would stop
// the stream with an error.
bool AudioRendererFilter::UseSink(ElementRef sink, bool silent) {
  GstBin* bin = GST_BIN(element());
  PadRef out = PadRef::Adopt(gst_element_get_static_pad(m_volume, "src"));
  gulong hold = gst_pad_add_probe(out.get(), GST_PAD_PROBE_TYPE_BLOCK_DOWNSTREAM, HoldSound, nullptr, nullptr);
  if (m_sink) {
    ElementRef old = ElementRef::Share(m_sink);
    gst_element_unlink(m_volume, m_sink);
    gst_bin_remove(bin, m_sink);  // taken off the bus first: its last errors go nowhere
    gst_element_set_state(old.get(), GST_STATE_NULL);
    m_sink = nullptr;
  }
  bool linked = gst_bin_add(bin, sink.get());
  if (linked) {
    m_sink = sink.get();
    m_silent = silent;
    linked = gst_element_link(m_volume, m_sink);
    if (linked) SettleSink();
  }
  gst_pad_remove_probe(out.get(), hold);
  return linked;
}

// An opened sink in a bin that has not started closes until the graph starts it; in a
// running one it joins the bin's state.
void AudioRendererFilter::SettleSink() {
  GstElement* bin = element();
  if (GST_STATE(bin) == GST_STATE_NULL && GST_STATE_PENDING(bin) == GST_STATE_VOID_PENDING)
    gst_element_set_state(m_sink, GST_STATE_NULL);
  else
    gst_element_sync_state_with_parent(m_sink);
}

bool AudioRendererFilter::FollowSoundOutput(bool present) {
  if (present != m_silent) return false;
  ElementRef sink = present ? OpenSoundSink(ReadSoundSinkChoice()) : MakeSilentSink();
  if (!sink) {
    // The sound system has an output this renderer cannot open: told as a loss, once the
    // others have followed the answer.
    PlatformLog("media", "sound output present but not opened");
    PostToUiThread([] { ReportSoundOutputLost(); });
    return false;
  }
  PlatformLog("media", "sound goes on %s", present ? "through the output" : "silently");
  return UseSink(std::move(sink), !present);
}

bool AudioRendererFilter::IsOutput(GstObject* object) const { return Contains(GST_OBJECT(element()), object); }

void AudioRendererFilter::SetVolume(LONG hundredthsDb) {
  m_db = std::clamp<LONG>(hundredthsDb, AUDIO_VOLUME_SILENCE, 0);
  Apply();
}

// Decibels to amplitude, times the program's level: -301 is half the power.
void AudioRendererFilter::Apply() {
  double factor = std::pow(10.0, m_db / 2000.0) * GetProgramVolume();
  bool mute = m_db <= AUDIO_VOLUME_SILENCE || factor <= 0.0;
  g_object_set(m_volume, "volume", mute ? 0.0 : factor, "mute", mute ? TRUE : FALSE, nullptr);
}

double AudioRendererFilter::OutputLevel() const {
  if (m_silent) return 0.0;
  gdouble level = 0.0;
  gboolean mute = FALSE;
  g_object_get(m_volume, "volume", &level, "mute", &mute, nullptr);
  return mute ? 0.0 : level;
}

void AudioRendererFilter::FailOutput() {
  if (!m_sink) return;
  GErrorPtr error(g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_FAILED, "Disconnected"));
  gst_element_post_message(m_sink, gst_message_new_error(GST_OBJECT(m_sink), error.get(), "failed on cue"));
}

}  // namespace platform::detail

namespace platform {

void FailSoundOutput(IBaseFilter* renderer) {
  if (auto* audio = dynamic_cast<detail::AudioRendererFilter*>(renderer)) audio->FailOutput();
}

double SoundOutputLevel(IBaseFilter* renderer) {
  auto* audio = dynamic_cast<detail::AudioRendererFilter*>(renderer);
  return audio ? audio->OutputLevel() : -1.0;
}

}  // namespace platform
