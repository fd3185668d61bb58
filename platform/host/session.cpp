// A run of the engine on a host: set-up, frame stepping and a player's input.
#include "platform/host/session.h"

#include <cmath>

#include "platform/audio/microphone.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "platform/core/saved_file.h"
#include "platform/math/checked_cast.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_query.h"

namespace platform {

// Drives one engine on a host, from set-up through frames to teardown. The scene table is copied
// before anything runs and put back at the end, so registrations made during the run do not
// outlast it. Input helpers queue events and then step frames so that the game sees them, and name
// lookups turn objects into text or screen points to tap. Once the host asks to stop, no further
// frame runs.
Session::Session(SessionOptions options)
    : options_(std::move(options)), scenesAtStart_(SceneRegistry::Global()) {
  // Process-wide state is reset before the engine is made, so the new engine starts without
  // leftovers of an earlier run.
  ResetRegistry::ResetAll();
  Log::Clear();
  if (!options_.dataDir.empty()) {
    // Whatever saves first finds its folder there; one that cannot be made is said by the settings store.
    std::string ignored;
    files::CreatePrivateDirectories(options_.dataDir, ignored);
    // Saves killed in an earlier run leave their temporaries beside the files they were writing.
    files::RemoveStaleTemporaries(options_.dataDir);
  }
  EngineOptions engineOptions;
  engineOptions.dataDir = options_.dataDir;
  engineOptions.seed = options_.seed;
  engineOptions.screenWidth = options_.screenWidth;
  engineOptions.screenHeight = options_.screenHeight;
  engine_ = std::make_unique<Engine>(std::move(engineOptions));
  engine_->System<Microphone>().simulated();
  // The host attaches last, when the engine and its simulated microphone exist, so what it
  // installs comes on top of the defaults.
  if (options_.host.attach) options_.host.attach(*engine_);
}

SimulatedCaptureSource& Session::microphone() {
  return engine_->System<Microphone>().simulated();
}

Session::~Session() {
  // The engine is still alive here: members are destroyed after this body ends.
  if (options_.host.detach) options_.host.detach(*engine_);
  SceneRegistry::Global() = std::move(scenesAtStart_);
}

bool Session::LoadScene(std::string_view name) {
  // An unknown scene returns before any frame is run; a successful load is followed by one frame
  // in the new scene.
  if (!engine_->LoadSceneNow(name)) return false;
  Step(1);
  return true;
}

void Session::Step(int frames) {
  const Host& host = options_.host;
  // closed_ stays set, so later calls run nothing; a count of zero or less runs nothing either.
  for (int i = 0; i < frames && !closed_; ++i) {
    if (host.beforeFrame && !host.beforeFrame(*engine_)) {
      closed_ = true;
      break;
    }
    // The frame time is asked for after beforeFrame has agreed to the frame, so a refused frame
    // never waits for it.
    engine_->RunFrame(host.frameTime ? host.frameTime(*engine_) : options_.frameTime);
    if (host.afterFrame) host.afterFrame(*engine_);
  }
}

void Session::StepSeconds(double seconds) {
  if (!options_.host.frameTime) {
    // Rounds up to whole frames: 0.05 s at 0.02 s per frame is 2.5, so 3 frames run. The small
    // subtraction keeps rounding noise from adding a frame: a quotient of 3.0000000004 gives 3,
    // not 4. A result that does not fit an int is logged and steps nothing.
    const std::optional<int> frames = CheckedCast<int>(std::ceil(seconds / options_.frameTime - 1e-6));
    if (!frames) {
      Log::Error("Harness.StepSeconds: " + std::to_string(seconds) + " seconds is no number of frames");
      return;
    }
    Step(*frames);
    return;
  }
  // Checked before the loop below, which would never reach an infinite end time.
  if (!std::isfinite(seconds)) {
    Log::Error("Harness.StepSeconds: " + std::to_string(seconds) + " seconds never end");
    return;
  }
  // A real clock: frames of varying length until they add up.
  const double end = static_cast<double>(engine_->time.unscaledTime) + seconds - 1e-6;
  while (!closed_ && static_cast<double>(engine_->time.unscaledTime) < end) Step(1);
}

void Session::Push(InputEvent event) {
  // Queues the event without running a frame; the callers step afterwards.
  Input::Of(*engine_).Push(std::move(event));
}

void Session::PointerDown(Vec2 position) {
  Push(InputEvent{InputEvent::Type::PointerDown, position, 0, {}});
  Step(1);
}

void Session::PointerMove(Vec2 position) {
  Push(InputEvent{InputEvent::Type::PointerMove, position, 0, {}});
  Step(1);
}

void Session::PointerUp(Vec2 position) {
  Push(InputEvent{InputEvent::Type::PointerUp, position, 0, {}});
  Step(1);
}

// Takes two frames, because press and release each step one, so the game sees the pointer down
// before it goes up.
void Session::Tap(Vec2 position) {
  PointerDown(position);
  PointerUp(position);
}

void Session::SetTouches(std::span<const Touch> touches) {
  Input::Of(*engine_).SetTouches(touches);
  Step(1);
}

void Session::PressKey(std::string_view key) {
  Push(InputEvent{InputEvent::Type::KeyDown, {}, 0, std::string(key)});
  // This frame runs between the two events, so the key is seen held before it is released.
  Step(1);
  Push(InputEvent{InputEvent::Type::KeyUp, {}, 0, std::string(key)});
  Step(1);
}

bool Session::Wheel(float notches, bool ctrl) {
  if (options_.host.wheel) {
    // A host with a wheel hook gets the turn whole, Ctrl included, instead of a scroll event being
    // pushed here.
    options_.host.wheel(*engine_, notches, ctrl);
  } else if (ctrl) {
    // Without the hook a scroll event has no way to carry Ctrl, so the call is refused and no
    // frame runs.
    return false;
  } else {
    Push(InputEvent{InputEvent::Type::Scroll, Vec2(0, notches), 0, {}});
  }
  Step(1);
  return true;
}

void Session::PressButton(std::string_view button) {
  Push(InputEvent{InputEvent::Type::ButtonDown, {}, 0, std::string(button)});
  Step(1);
  Push(InputEvent{InputEvent::Type::ButtonUp, {}, 0, std::string(button)});
  Step(1);
}
GameObject* Session::FindIncludingInactive(std::string_view name) const {
  // The active scene is searched before the surviving objects, and the first match in each scene's
  // object order wins. Objects already asked to be destroyed are passed over.
  for (Scene* scene : {&engine_->activeScene(), &engine_->persistentScene()}) {
    for (const auto& go : scene->objects()) {
      if (go->name == name && !go->IsDestroyRequested()) return go.get();
    }
  }
  return engine_->Find(name);
}

std::optional<std::string> Session::TextOf(std::string_view name) const {
  GameObject* go = FindIncludingInactive(name);
  return go ? WidgetTextOf(*go) : std::nullopt;
}

bool Session::TapWidget(std::string_view name) {
  GameObject* go = FindIncludingInactive(name);
  std::optional<Vec2> center = go ? WidgetScreenCenterOf(*go) : std::nullopt;
  // A widget moved off screen cannot be tapped, as a player could not.
  if (!center || center->x < 0 || center->y < 0 || center->x >= engine_->screen.width ||
      center->y >= engine_->screen.height) {
    // Positions run from 0 up to, but not including, the screen size: at a width of 800, x = 799
    // can be tapped and x = 800 cannot. No frame runs on a refusal.
    return false;
  }
  Tap(*center);
  return true;
}

Vec2 Session::ScreenPointOf(std::string_view name) const {
  GameObject* go = engine_->Find(name);
  if (!go) {
    Log::Error("ScreenPointOf: no active object named '" + std::string(name) + "'");
    // Vec2(-1), both coordinates at -1, is the failure value that TapObject checks for.
    return Vec2(-1);
  }
  Camera* camera = Camera::main(*engine_);
  if (!camera) {
    Log::Error("ScreenPointOf: the scene has no main camera");
    return Vec2(-1);
  }
  const Vec3 p = camera->WorldToScreenPoint(go->transform().position());
  // z is the depth in front of the camera, so a point exactly on the camera's plane is refused
  // too.
  if (p.z <= 0) {
    Log::Error("ScreenPointOf: '" + std::string(name) + "' is behind the main camera");
    return Vec2(-1);
  }
  return Vec2(p);
}

bool Session::TapObject(std::string_view name) {
  const Vec2 p = ScreenPointOf(name);
  // ScreenPointOf has already logged the reason, so nothing more is said here.
  if (p == Vec2(-1)) return false;
  Tap(p);
  return true;
}

Image Session::Capture() {
  Camera* camera = Camera::main(*engine_);
  if (!camera) {
    Log::Error("Capture: the scene has no main camera");
    return Image();
  }
  // Rendered at the engine's current screen size, so pixels of the image line up with the screen's
  // dimensions.
  return camera->Render(engine_->screen.width, engine_->screen.height);
}

Image Session::Screenshot() {
  return options_.host.screenshot ? options_.host.screenshot(*engine_) : Capture();
}

}  // namespace platform
