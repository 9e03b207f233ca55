/*
 * Picks and opens the element that sound leaves the program through. ReadSoundSinkChoice turns the
 * environment into a choice, and OpenSoundSink turns that choice into a sink: a parsed
 * description, or the best-ranked installed audio sink that opens, or nothing. Both paths that
 * make a sink pass it through Opened, which drops any sink that cannot reach READY. MakeSilentSink
 * gives a clock-synced fakesink for playing without sound.
 */
#include "platform/media/detail/SoundOutputSink.h"

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/media/detail/ClassTable.h"

namespace platform::detail {

namespace {

// Brings a made sink up to READY, where an audio sink opens its device or server.
ElementRef Opened(ElementRef sink) {
  if (!sink) return {};
  // When the change fails, the element is set back to NULL before its reference drops, because
  // GStreamer expects an element to be in NULL when it is freed.
  if (gst_element_set_state(sink.get(), GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
    gst_element_set_state(sink.get(), GST_STATE_NULL);
    return {};
  }
  return sink;
}

ElementRef OpenDescribed(const std::string& description) {
  GError* raw = nullptr;
  // gst_parse_launch can return an element together with a recoverable error, so the error is only
  // logged and whatever came back is still tried.
  ElementRef sink = ElementRef::SinkFloating(gst_parse_launch(description.c_str(), &raw));
  GErrorPtr error(raw);
  if (error) PlatformLog("media", "audio sink \"%s\": %s", description.c_str(), error->message);
  return Opened(std::move(sink));
}

// The audio sinks worth trying, best first, as the automatic sink would try them.
FeatureListPtr AudioSinkFactories() {
  GList* list = gst_element_factory_list_get_elements(
      GST_ELEMENT_FACTORY_TYPE_SINK | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_MARGINAL);
  // The rank comparison puts the highest rank first, so the loop below tries the best sinks first.
  return FeatureListPtr(g_list_sort(list, gst_plugin_feature_rank_compare_func));
}

ElementRef OpenSystemSink() {
  FeatureListPtr factories = AudioSinkFactories();
  for (GList* item = factories.get(); item; item = item->next) {
    auto* factory = GST_ELEMENT_FACTORY(item->data);
    // A factory whose element cannot be made or opened is skipped; the first that reaches READY
    // wins, and the result is null when none does.
    ElementRef sink = Opened(ElementRef::SinkFloating(gst_element_factory_create(factory, nullptr)));
    if (sink) return sink;
  }
  return {};
}

}  // namespace

SoundSinkChoice ReadSoundSinkChoice() {
  const char* description = std::getenv("RODEMIR_AUDIO_SINK");
  if (!description) return {SoundSinkChoice::Kind::System, {}};
  // Set but empty means no sound output; unset means asking the sound system.
  if (!*description) return {SoundSinkChoice::Kind::None, {}};
  return {SoundSinkChoice::Kind::Described, description};
}

ElementRef OpenSoundSink(const SoundSinkChoice& choice) {
  EnsureMediaFramework();
  switch (choice.kind) {
    case SoundSinkChoice::Kind::Described: return OpenDescribed(choice.description);
    case SoundSinkChoice::Kind::System: return OpenSystemSink();
    case SoundSinkChoice::Kind::None: return {};
  }
  // Reached only if kind holds a value outside the enum.
  return {};
}

ElementRef MakeSilentSink() {
  ElementRef sink = MakeElement("fakesink");
  // sync makes the fakesink wait on the clock for each buffer, so the pipeline still runs at real
  // speed.
  if (sink) g_object_set(sink.get(), "sync", TRUE, nullptr);
  return sink;
}

}  // namespace platform::detail
