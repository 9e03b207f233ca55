#include <glib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/UiDispatch.h"
#include "platform/base/detail/GObjectRef.h"
#include "platform/media/SoundOutput.h"
#include "platform/media/Volume.h"
#include "platform/media/detail/SoundOutputMonitor.h"
#include "platform/media/detail/SoundOutputSink.h"

namespace platform::detail {

namespace {

constexpr guint kLookIntervalMs = 2000;
constexpr auto kLookWait = std::chrono::seconds(1);  // for an answer asked before any look

using Listener = std::function<void(bool present)>;

// Whether the sink opens; it is closed again at once.
bool SinkOpens(const SoundSinkChoice& choice) {
  ElementRef sink = OpenSoundSink(choice);
  if (!sink) return false;
  gst_element_set_state(sink.get(), GST_STATE_NULL);
  return true;
}

// Everything but the look's own thread runs on the UI thread.
class Monitor {
public:
  bool Present();
  bool KnownAbsent() const { return m_presence == Presence::Absent; }
  void Apply(bool present);
  int Add(std::map<int, Listener>& listeners, Listener fn);
  void Remove(std::map<int, Listener>& listeners, int id);

  std::map<int, Listener> m_followers;
  std::map<int, Listener> m_watchers;

private:
  enum class Presence { Unknown, Present, Absent };
  void FollowListeners();
  void Look();
  bool AnsweredBySeam(const SoundSinkChoice& choice);
  void StartLook(const SoundSinkChoice& choice);
  std::optional<bool> TakeLookResult();
  static gboolean OnTimer(gpointer self);

  Presence m_presence = Presence::Unknown;
  bool m_waitedForFirstLook = false;
  int m_nextId = 1;
  AttachedSource m_timer;
  std::thread m_look;
  std::mutex m_mutex;
  std::condition_variable m_lookEnded;
  std::optional<bool> m_lookResult;  // guarded by m_mutex
};

// Never destroyed: graphs and windows may ask until the program ends.
Monitor& TheMonitor() {
  static auto* monitor = new Monitor;
  return *monitor;
}

// Followed, the answer is kept up to date by the looks; otherwise it is looked for now.
bool Monitor::Present() {
  SoundSinkChoice choice = ReadSoundSinkChoice();
  if (!AnsweredBySeam(choice) && (!m_timer || (m_presence == Presence::Unknown && !m_waitedForFirstLook))) {
    m_waitedForFirstLook = true;
    if (!m_look.joinable()) StartLook(choice);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_lookEnded.wait_for(lock, kLookWait, [this] { return m_lookResult.has_value(); });
    lock.unlock();
    if (std::optional<bool> result = TakeLookResult()) Apply(*result);
  }
  return m_presence == Presence::Present;
}

// Without output the program's volume is silence, so a sink that comes back is heard only
// at the level the window then shows.
void Monitor::Apply(bool present) {
  Presence next = present ? Presence::Present : Presence::Absent;
  if (next == m_presence) return;
  m_presence = next;
  PlatformLog("media", "sound output %s", present ? "present" : "none");
  if (!present) SetProgramVolume(0.0);
  FollowListeners();
}

void Monitor::FollowListeners() {
  bool present = m_presence == Presence::Present;
  // A listener may add or remove listeners.
  for (auto& [id, fn] : std::map<int, Listener>(m_followers))
    if (m_followers.count(id)) fn(present);
  for (auto& [id, fn] : std::map<int, Listener>(m_watchers))
    if (m_watchers.count(id)) fn(present);
}

// The sound system is asked again while anyone follows the answer.
int Monitor::Add(std::map<int, Listener>& listeners, Listener fn) {
  int id = m_nextId++;
  listeners[id] = std::move(fn);
  if (!m_timer) {
    m_timer.reset(g_timeout_source_new(kLookIntervalMs));
    g_source_set_callback(m_timer.get(), OnTimer, this, nullptr);
    g_source_attach(m_timer.get(), g_main_context_default());
  }
  return id;
}

void Monitor::Remove(std::map<int, Listener>& listeners, int id) {
  listeners.erase(id);
  if (!m_followers.empty() || !m_watchers.empty()) return;
  m_timer.reset();
  if (m_look.joinable()) m_look.join();
  TakeLookResult();
}

gboolean Monitor::OnTimer(gpointer self) {
  static_cast<Monitor*>(self)->Look();
  return G_SOURCE_CONTINUE;
}

void Monitor::Look() {
  SoundSinkChoice choice = ReadSoundSinkChoice();
  if (!AnsweredBySeam(choice) && !m_look.joinable()) StartLook(choice);
}

// RODEMIR_AUDIO_SINK, when set, answers at once: a description is an output, empty is none.
bool Monitor::AnsweredBySeam(const SoundSinkChoice& choice) {
  if (choice.kind == SoundSinkChoice::Kind::System) return false;
  Apply(choice.kind == SoundSinkChoice::Kind::Described);
  return true;
}

// The sink may wait on a sound server: it is opened on a thread of its own, whose answer
// comes back to the UI thread.
void Monitor::StartLook(const SoundSinkChoice& choice) {
  m_look = std::thread([this, choice] {
    bool present = SinkOpens(choice);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_lookResult = present;
    }
    m_lookEnded.notify_all();
    PostToUiThread([this] {
      if (std::optional<bool> result = TakeLookResult()) Apply(*result);
    });
  });
}

// The answer of a look that has ended, once; the look's thread is joined.
std::optional<bool> Monitor::TakeLookResult() {
  std::optional<bool> result;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    result.swap(m_lookResult);
  }
  if (result && m_look.joinable()) m_look.join();
  return result;
}

}  // namespace

int AddSoundOutputFollower(std::function<void(bool present)> fn) {
  Monitor& m = TheMonitor();
  return m.Add(m.m_followers, std::move(fn));
}

void RemoveSoundOutputFollower(int id) {
  Monitor& m = TheMonitor();
  m.Remove(m.m_followers, id);
}

void ReportSoundOutputLost() { TheMonitor().Apply(false); }

bool SoundOutputKnownAbsent() { return TheMonitor().KnownAbsent(); }

}  // namespace platform::detail

namespace platform {

bool SoundOutputPresent() { return detail::TheMonitor().Present(); }

int AddSoundOutputWatcher(std::function<void(bool present)> fn) {
  detail::Monitor& m = detail::TheMonitor();
  return m.Add(m.m_watchers, std::move(fn));
}

void RemoveSoundOutputWatcher(int id) {
  detail::Monitor& m = detail::TheMonitor();
  m.Remove(m.m_watchers, id);
}

}  // namespace platform
