#pragma once
// The built-in filters. Each is made by its class id (ClassTable.cpp) and returns null when
// the elements it needs are not installed.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/media/detail/GstFilter.h"

namespace platform::detail {

class FileSourceFilter : public GstFilterBase, public IFileSourceFilter {
public:
  static FileSourceFilter* Create();
  RODEMIR_IUNKNOWN_IMPL
  HRESULT QueryInterface(REFIID riid, void** ppv) override { return GstFilterBase::QueryInterface(riid, ppv); }
  HRESULT Load(LPCOLESTR fileName, const AM_MEDIA_TYPE* type) override;
  bool KeepWhenUnused() const override { return true; }
  const std::string& location() const { return m_location; }

protected:
  HRESULT QueryExtra(REFIID riid, void** ppv) override;

private:
  explicit FileSourceFilter(ElementRef element);
  std::string m_location;
};

// Output pins appear when the input is connected: the file's streams are read once from a
// separate short-lived pipeline, and the pads of the same names link as the graph starts.
class AviSplitterFilter : public GstFilterBase {
public:
  static AviSplitterFilter* Create();
  ~AviSplitterFilter() override;
  bool KeepWhenUnused() const override { return true; }
  void OnInputConnected(GstPinBase* in) override;
  void OnRemovedFromGraph() override;

  // Used by the output pins: which queue each named pad feeds.
  void Route(const std::string& padName, GstElement* queue);
  void Unroute(const std::string& padName);

private:
  explicit AviSplitterFilter(ElementRef element);
  static void OnPadAdded(GstElement*, GstPad* pad, gpointer self);
  bool m_discovered = false;
  std::mutex m_routesMutex;
  std::map<std::string, ElementRef> m_routes;  // pad name -> queue (guarded: pad-added runs on a streaming thread)
  SignalConnection m_padAdded;
};

// A floating videoflip that passes pictures through while its direction is identity; null
// when the element is not installed.
GstElement* MakeVideoFlip();

class DecoderFilter : public GstFilterBase, public IDecoderParameters {
public:
  static DecoderFilter* Create();
  RODEMIR_IUNKNOWN_IMPL
  HRESULT QueryInterface(REFIID riid, void** ppv) override { return GstFilterBase::QueryInterface(riid, ppv); }
  HRESULT GetParamReserved(int, int*) override { return E_NOTIMPL; }
  HRESULT SetParamReserved(int, int) override { return E_NOTIMPL; }
  HRESULT put(int id, int value) override;

protected:
  HRESULT QueryExtra(REFIID riid, void** ppv) override;

private:
  DecoderFilter(ElementRef bin, GstElement* balance, GstElement* flip);
  void ApplyBrightness();
  void ApplyFlip();
  GstElement* m_balance;  // owned by the bin
  GstElement* m_flip;
  bool m_brightnessOn = false;
  int m_brightness = 0;
  bool m_flipOn = false;
  bool m_vertical = false;
  bool m_horizontal = false;
};

class ConverterFilter : public GstFilterBase {
public:
  static ConverterFilter* Create();

private:
  using GstFilterBase::GstFilterBase;
};

// A decoder put between two pins that do not fit (compressed sound into the sound renderer).
class InsertedDecoderFilter : public GstFilterBase {
public:
  static InsertedDecoderFilter* CreateFor(const GstCaps* from, const GstCaps* to);

private:
  using GstFilterBase::GstFilterBase;
};

// Sound goes out through the sink the sound system offers; while it has none, or after that
// sink failed, through a silent sink that keeps time, so the picture goes on. The renderer
// follows the sound output's answer (platform/media/SoundOutput.h) while it lives.
class AudioRendererFilter : public GstFilterBase {
public:
  static AudioRendererFilter* Create();
  ~AudioRendererFilter() override;
  // Hundredths of a decibel; AUDIO_VOLUME_SILENCE or less is silence. The program's volume multiplies it.
  void SetVolume(LONG hundredthsDb);
  double OutputLevel() const;  // the amplitude factor the sound leaves with; 0 while silent
  // Whether the element is part of this renderer as it stands (a replaced sink is not).
  bool IsOutput(GstObject* object) const;
  // Plays through a newly opened sink (present) or silently; whether the sink changed.
  bool FollowSoundOutput(bool present);
  void FailOutput();  // posts the error a failing sink would

private:
  AudioRendererFilter(ElementRef bin, GstElement* volume, GstElement* sink, bool silent);
  bool UseSink(ElementRef sink, bool silent);
  void SettleSink();
  void Apply();
  GstElement* m_volume;  // owned by the bin
  GstElement* m_sink;    // owned by the bin; null only when a replacement failed
  bool m_silent;
  LONG m_db = 0;
  int m_listener = 0;
  int m_follower = 0;
};

// Whether an element belongs to a sound renderer: its errors cost the sound only. Any thread.
bool IsInSoundOutput(GstObject* object);

// Filters made only so the decoder check can see that their elements exist.
class CheckOnlyFilter : public GstFilterBase {
public:
  static CheckOnlyFilter* CreateAacDecoder();
  static CheckOnlyFilter* CreateBrightness();

private:
  using GstFilterBase::GstFilterBase;
};

}  // namespace platform::detail
