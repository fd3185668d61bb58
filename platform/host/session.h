// Session: one engine on one host, as one run of the program: made fresh (every process-wide value reset),
// driven frame by frame through the host's hooks, fed input as a player gives it. The desktop plays in a
// session, the scenario runner scripts one, and the test harness builds on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/simulated_capture_source.h"
#include "platform/core/engine.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/render/image.h"

namespace platform {

struct SessionOptions {
  // Empty: settings in memory. Otherwise a real settings file and saved files under this folder, made
  // (private) when missing.
  std::filesystem::path dataDir;
  std::uint32_t seed = 1;
  double frameTime = 1.0 / 30.0;
  int screenWidth = 1280;
  int screenHeight = 720;
  Host host;
};

class Session {
 public:
  // Resets every process-wide value and the log, readies the data folder (made when missing, stale
  // temporaries of killed saves removed), then makes the engine and attaches the host.
  explicit Session(SessionOptions options = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() const { return *engine_; }
  const SessionOptions& options() const { return options_; }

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

  // Any object of that name, active or not, in the active scene or among the surviving ones.
  GameObject* FindIncludingInactive(std::string_view name) const;
  // The main camera's screen point (pixels, y up) of the named active object's position; (-1, -1) and a
  // logged error when there is no such object or no main camera.
  Vec2 ScreenPointOf(std::string_view name) const;
  // Tap at ScreenPointOf(name); false (and no tap) when the object cannot be found or is behind the camera.
  bool TapObject(std::string_view name);
  // The text of the label (toolkit) or text (engine UI) on the named object, active or not.
  std::optional<std::string> TextOf(std::string_view name) const;
  // Taps the centre of the named object's widget; false, and no tap, when it has no laid-out widget.
  bool TapWidget(std::string_view name);

  // The main camera rendered into an RGB image of the screen size with the engine's capture renderer
  // (OpenGL when the desktop back end installed it, the software one otherwise); empty without a main camera.
  Image Capture();
  // What the player sees (the host's whole window when it has one), else Capture().
  Image Screenshot();

 private:
  void Push(InputEvent event);

  SessionOptions options_;
  // The global scene table as this session found it; put back when it goes, so scenes registered during a
  // session (a test's own scenes) stay with it.
  SceneRegistry scenesAtStart_;
  std::unique_ptr<Engine> engine_;
  bool closed_ = false;
};

}  // namespace platform
