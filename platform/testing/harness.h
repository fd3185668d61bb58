// Harness: a fresh engine for one test ("a new process"), driven frame by frame with simulated input.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/simulated_capture_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/render/image.h"
#include "platform/services/services.h"

namespace platform::testing {

// The seam to the machine: what a harness runs on. Every hook may be empty, which keeps the headless
// defaults (a fixed frame time, the software capture renderer, a null audio device, the simulated microphone,
// nothing presented). The desktop window fills them in; they are copied with the options, so a scenario that
// restarts its harness gets the same machine again.
struct HarnessHost {
  // Right after a new engine is made: installs back ends (capture renderer, audio device, capture source)
  // and settings of the machine (screen size, URL opening).
  std::function<void(Engine&)> attach;
  // Just before that engine goes away.
  std::function<void(Engine&)> detach;
  // Before each frame: feeds the machine's input into the engine. False when the user asked to stop (the
  // window was closed); the frame is then not run.
  std::function<bool(Engine&)> beforeFrame;
  // The real seconds the next frame advances by (it may wait to keep the frame rate); empty: the fixed
  // frame time of the options.
  std::function<double(Engine&)> frameTime;
  // After each frame: draws and presents it.
  std::function<void(Engine&)> afterFrame;
  // The picture the player sees, for screenshots; empty: Capture().
  std::function<Image(Engine&)> screenshot;
  // Turns the mouse wheel by `notches` (positive away from the user) over the pointer, with Ctrl held when
  // `ctrl` (the desktop's pinch); the next frame sees it. Empty: headless, where only a plain scroll exists.
  std::function<void(Engine&, float notches, bool ctrl)> wheel;
};

struct HarnessOptions {
  // Empty: settings in memory. Otherwise a real settings file and saved files under this folder.
  std::filesystem::path dataDir;
  std::uint32_t seed = 1;
  double frameTime = 1.0 / 30.0;
  int screenWidth = 1280;
  int screenHeight = 720;
  HarnessHost host;
};

class Harness {
 public:
  // Resets every process-wide value and the log, then makes the engine.
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Engine& engine() { return *engine_; }
  const HarnessOptions& options() const { return options_; }

  // Loads the scene now and runs one frame, so Awake, OnEnable and Start are done.
  bool LoadScene(std::string_view name);
  void Step(int frames = 1);
  // Runs as many frames as cover `seconds`: at the fixed frame time, or until the host's clock has advanced
  // that far.
  void StepSeconds(double seconds);
  // True once the host refused a frame (the window was closed); steps then do nothing.
  bool closed() const { return closed_; }

  // Pointer events in screen pixels (origin bottom-left, y up); each runs one frame.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  // Down in one frame, up in the next.
  void Tap(Vec2 position);
  // The touches of the next frame; runs that frame.
  void SetTouches(std::span<const Touch> touches);
  // Key (or named button) down in one frame, up in the next.
  void PressKey(std::string_view key);
  void PressButton(std::string_view button);
  // The mouse wheel by `notches`, then one frame; with `ctrl` it pinches, which only a window's host can do
  // (false, and no frame, without one).
  bool Wheel(float notches, bool ctrl);

  // The simulated microphone: a quiet room installed with the engine, so the game sees one capture device.
  // Push samples, set a signal or play a WAV file into it; the microphone records it on the engine clock.
  SimulatedCaptureSource& microphone();

  // The simulated outside services of this engine.
  Services& services() { return engine_->System<Services>(); }
  SimulatedAds& ads() { return services().simulatedAds(); }
  SimulatedNativeUtility& native() { return services().simulatedNative(); }
  SimulatedCrossPromotion& crossPromo() { return services().simulatedCrossPromo(); }
  SimulatedAnalytics& analytics() { return services().simulatedAnalytics(); }
  UrlOpener& urls() { return services().urls(); }

  Prefs& prefs() { return engine_->prefs(); }
  const std::deque<LogLine>& log() const { return Log::Lines(); }
  bool Logged(std::string_view line) const { return Log::Contains(line); }

  GameObject* Find(std::string_view nameOrPath) const { return engine_->Find(nameOrPath); }
  // Any object of that name, active or not, in the active scene or among the surviving ones.
  GameObject* FindIncludingInactive(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    return engine_->FindObjectOfType<T>(includeInactive);
  }
  // The main camera's screen point (pixels, y up) of the named active object's position; (-1, -1) and a
  // logged error when there is no such object or no main camera.
  Vec2 ScreenPointOf(std::string_view name) const;
  // Tap at ScreenPointOf(name); false (and no tap) when the object cannot be found or is behind the camera.
  bool TapObject(std::string_view name);
  // The main camera rendered into an RGB image of the screen size with the engine's capture renderer
  // (OpenGL when the desktop back end installed it, the software one otherwise); empty without a main camera.
  Image Capture();
  // What the player sees (the host's whole window when it has one), else Capture().
  Image Screenshot();

  // The text of the label (toolkit) or text (engine UI) on the named object, active or not.
  std::optional<std::string> TextOf(std::string_view name) const;
  // Taps the centre of the named object's widget; false, and no tap, when it has no laid-out widget.
  bool TapWidget(std::string_view name);

  const std::string& ActiveSceneName() const { return engine_->ActiveSceneName(); }

 private:
  HarnessOptions options_;
  std::unique_ptr<Engine> engine_;
  bool closed_ = false;
};

}  // namespace platform::testing
