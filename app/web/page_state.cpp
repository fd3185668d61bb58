// What the page's scripts read: a few figures kept each frame, written out as JSON only when asked.
#include "app/web/page_state.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/percentile.h"
#include "pet/repeat_state_machine.h"
#include "pet/repeat_states.h"
#include "platform/anim/animator.h"
#include "platform/audio/microphone.h"
#include "platform/core/engine.h"
#include "platform/host/session.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/sdl/desktop.h"
#include "platform/services/services.h"
#include "platform/ui/ui_query.h"

namespace app {
namespace {

// About ten seconds of frames at 60 a second.
constexpr std::size_t kFrameSamples = 600;
constexpr int kVoiceStates = static_cast<int>(RepeatStates::Stop) + 1;

struct Watched {
  const platform::Session* session = nullptr;
  platform::sdl::Desktop* desktop = nullptr;
  // performance.now() when the first frame was presented; negative before it.
  double firstFrameAt = -1;
  std::array<float, kFrameSamples> workMs{};
  std::uint64_t frames = 0;
  // How often the pet's voice entered each state, and the one it is in.
  std::array<int, kVoiceStates> voiceEntries{};
  int voiceState = -1;
  // One animator state watched for frame by frame, so a short one is not missed between two queries.
  std::string watchedObject;
  std::string watchedState;
  bool watchedSeen = false;
  std::string json;
};

Watched& State() {
  static Watched watched;
  return watched;
}

RepeatStateMachine* Voice(platform::Engine& engine) {
  return engine.FindObjectOfType<RepeatStateMachine>();
}

bool InState(platform::Engine& engine, std::string_view object, std::string_view state) {
  platform::GameObject* go = engine.Find(object);
  const auto* animator = go ? go->GetComponent<platform::Animator>() : nullptr;
  return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Text inside JSON quotes.
std::string JsonEscaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      out += c;
    }
  }
  return out;
}

// Where a click lands on the named active object, in CSS pixels from the page's top-left: the centre of its
// widget, or its position seen by the main camera. None when it is not in view.
std::optional<platform::Vec2> PagePointOf(const Watched& w, std::string_view name) {
  platform::Engine& engine = w.session->engine();
  platform::GameObject* go = engine.Find(name);
  if (!go) return std::nullopt;
  std::optional<platform::Vec2> screen = platform::WidgetScreenCenterOf(*go);
  if (!screen) {
    platform::Camera* camera = platform::Camera::main(engine);
    if (!camera) return std::nullopt;
    const platform::Vec3 p = camera->WorldToScreenPoint(go->transform().position());
    if (p.z <= 0) return std::nullopt;
    screen = platform::Vec2(p);
  }
  const platform::sdl::Viewport viewport = w.desktop->viewport();
  const platform::Vec2 window = w.desktop->window().windowSize();
  const platform::Vec2 drawable = w.desktop->window().drawableSize();
  if (window.x <= 0 || drawable.x <= 0) return std::nullopt;
  const float scale = window.x / drawable.x;
  return platform::Vec2((static_cast<float>(viewport.x) + screen->x) * scale,
                        (drawable.y - (static_cast<float>(viewport.y) + screen->y)) * scale);
}

}  // namespace

void WatchPageState(const platform::Session& session, platform::sdl::Desktop& desktop) {
  State().session = &session;
  State().desktop = &desktop;
}

void PageFrameDone(double workMs) {
  Watched& w = State();
  if (!w.session) return;
  if (w.firstFrameAt < 0 && w.desktop->stats().framesDrawn > 0) w.firstFrameAt = emscripten_get_now();
  w.workMs[w.frames % kFrameSamples] = static_cast<float>(workMs);
  ++w.frames;
  const RepeatStateMachine* voice = Voice(w.session->engine());
  const int state = voice && voice->hasState() ? static_cast<int>(voice->currentState()) : -1;
  if (state != w.voiceState && state >= 0) ++w.voiceEntries[static_cast<std::size_t>(state)];
  w.voiceState = state;
  if (!w.watchedSeen && !w.watchedObject.empty()) {
    w.watchedSeen = InState(w.session->engine(), w.watchedObject, w.watchedState);
  }
}

}  // namespace app

extern "C" {

// JSON: scene, time and timeScale (the game's clock), frames, firstFrameAt (ms of performance.now()), workMs
// {median, p99} over the last frames, head {x, y} or null, microphones (capture devices the game sees), voice
// (its state) and voiceEntries.
EMSCRIPTEN_KEEPALIVE const char* pompom_page_state() {
  using app::State;
  app::Watched& w = State();
  if (!w.session) return "{}";
  platform::Engine& engine = w.session->engine();
  const std::size_t kept = std::min<std::uint64_t>(w.frames, app::kFrameSamples);
  const std::vector<float> work(w.workMs.begin(), w.workMs.begin() + static_cast<std::ptrdiff_t>(kept));
  std::string notices;
  for (const platform::Toast& toast : engine.System<platform::Services>().toasts().items()) {
    notices += fmt::format("{}\"{}\"", notices.empty() ? "" : ",", app::JsonEscaped(toast.text));
  }
  std::string entries;
  for (int s = 0; s < app::kVoiceStates; ++s) {
    entries += fmt::format("{}\"{}\":{}", s ? "," : "", AnimalsStateName(static_cast<RepeatStates>(s)),
                           w.voiceEntries[static_cast<std::size_t>(s)]);
  }
  w.json = fmt::format(
      "{{\"scene\":\"{}\",\"time\":{:.2f},\"timeScale\":{:.2f},\"frames\":{},\"firstFrameAt\":{:.1f},"
      "\"workMs\":{{\"median\":{:.2f},\"p99\":{:.2f}"
      "}},"
      "\"notices\":[{}],\"microphones\":{},\"voice\":\"{}\",\"voiceEntries\":{{{}}}}}",
      app::JsonEscaped(engine.ActiveSceneName()), engine.time.time, engine.time.timeScale,
      w.desktop->stats().framesDrawn, w.firstFrameAt, app::Percentile(work, 0.5), app::Percentile(work, 0.99),
      notices, engine.System<platform::Microphone>().devices().size(),
      w.voiceState >= 0 ? AnimalsStateName(static_cast<RepeatStates>(w.voiceState)) : "", entries);
  return w.json.c_str();
}

// 1 when the named active object's animator is in `state` (its base layer), else 0.
EMSCRIPTEN_KEEPALIVE int pompom_in_state(const char* object, const char* state) {
  const app::Watched& w = app::State();
  return w.session && object && state && app::InState(w.session->engine(), object, state) ? 1 : 0;
}

// From now on, notes whether the named object's animator enters `state` in any frame; see pompom_seen.
EMSCRIPTEN_KEEPALIVE void pompom_watch(const char* object, const char* state) {
  app::Watched& w = app::State();
  w.watchedObject = object ? object : "";
  w.watchedState = state ? state : "";
  w.watchedSeen = false;
}

// 1 once the watched state has been entered since pompom_watch, else 0.
EMSCRIPTEN_KEEPALIVE int pompom_seen() {
  return app::State().watchedSeen ? 1 : 0;
}

// {x, y}: where a click lands on the named object (see PagePointOf), or null.
EMSCRIPTEN_KEEPALIVE const char* pompom_point(const char* object) {
  app::Watched& w = app::State();
  const std::optional<platform::Vec2> p = w.session && object ? app::PagePointOf(w, object) : std::nullopt;
  w.json = p ? fmt::format("{{\"x\":{:.1f},\"y\":{:.1f}}}", p->x, p->y) : "null";
  return w.json.c_str();
}

// The stored value of a setting as text; empty when it is not set.
EMSCRIPTEN_KEEPALIVE const char* pompom_pref(const char* key) {
  app::Watched& w = app::State();
  if (!w.session || !key) return "";
  w.json = platform::Prefs::Of(w.session->engine()).ValueText(key).value_or("");
  return w.json.c_str();
}

}  // extern "C"
