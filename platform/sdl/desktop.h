// Desktop: the machine a person plays on — the window with its OpenGL renderer, SDL input, the speaker and
// the microphone, and the frame clock. It hands these to a session as one Host, so the engine, the game and
// the scenario runner run in the window exactly as they run headless, with real back ends in place of the
// simulated ones. Also draws the simulated ad card and lets its close button end the ad.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/pointer_cursor.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_capture.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window_state.h"
#include "platform/services/simulated_ads.h"

namespace platform::sdl {

struct DesktopOptions {
  int width = 1280;
  int height = 720;
  // Web links open in the desktop's browser (off for scripted runs).
  bool openUrls = false;
  // Speaker and microphone (off: the headless null device and the simulated room).
  bool sound = true;
  // Keep each frame's time for the figures. Each frame then waits until its picture is complete, so the
  // times include the driver's drawing (which otherwise overlaps the next frame).
  bool measureFrames = false;
  // Each frame waits until its time comes. Off where something else calls the frames (a browser, once a
  // display refresh): the caller then runs one only when FrameDue says so.
  bool waitForFrame = true;
  // The window's size and fullscreen are restored at each start and kept (off in a browser page, which
  // takes the size of its tab).
  bool rememberWindow = true;
  // Physics layers whose objects answer a touch: the mouse shows a hand over them.
  std::vector<std::string> touchableLayers;
};

// What a run's frames cost, for the performance figures.
struct FrameStats {
  // Milliseconds from the program's start to the first presented frame; negative before it.
  double firstPresentMs = -1;
  // With measureFrames: milliseconds of work (engine frame, drawing, presenting, up to the complete
  // picture) of each frame, oldest first.
  std::vector<float> frameMs;
  // Frames drawn and presented (a minimised or hidden window draws none).
  std::uint64_t framesDrawn = 0;
};

// Keeps an SDL subsystem started for as long as it lives.
class SdlSubsystem {
 public:
  SdlSubsystem() = default;
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  // False (SDL's error logged as a warning, with `what` saying what is missing) when it does not start.
  bool Start(Uint32 flags, const char* what);

 private:
  Uint32 flags_ = 0;
};

class Desktop {
 public:
  using Clock = std::chrono::steady_clock;

  // `started` is when the program started, for the time to the first frame.
  explicit Desktop(Clock::time_point started = Clock::now());
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Opens the window, its renderer and the sound devices; false (logged) when there is no window or no
  // OpenGL 3.3. Missing sound devices are not a failure.
  bool Open(const DesktopOptions& options);

  // The hooks that make a session run in this window. The desktop must outlive every session using them.
  platform::Host Host();

  // True when the frame rate the game asks for (or the hidden window's) has a frame due now.
  bool FrameDue(const Engine& engine) const;

  Viewport viewport() const { return geometry_.viewport; }
  GlWindow& window() { return window_; }
  const WindowState& windowState() const { return windowState_; }
  const PointerCursor& cursor() const { return cursor_; }
  const FrameStats& stats() const { return stats_; }
  SdlAudioOutput& speaker() { return speaker_; }
  const SdlInput& input() const { return input_; }
  SdlCapture& microphone() { return microphone_; }

 private:
  void Attach(Engine& engine);
  void Detach(Engine& engine);
  bool BeforeFrame(Engine& engine);
  // A wheel turn from a script, with Ctrl held for it when `ctrl`.
  void PushWheel(float notches, bool ctrl);
  Clock::duration FrameInterval(const Engine& engine) const;
  double FrameTime(Engine& engine);
  void AfterFrame(Engine& engine);
  Image Screenshot(Engine& engine);
  void UpdateGeometry();
  // Pointer and key events while an ad card is up go to the card; true when it took the event.
  bool AdCardTakes(Engine& engine, const InputEvent& event);

  Clock::time_point started_;
  DesktopOptions options_;
  GlWindow window_;
  std::unique_ptr<GlRenderer> renderer_;
  // Started before the input, which closes its gamepads before the system stops.
  SdlSubsystem gamepads_;
  SdlInput input_;
  // Declared before the devices, so it stops after they close.
  SdlSubsystem audio_;
  SdlAudioOutput speaker_;
  SdlCapture microphone_;
  WindowGeometry geometry_;
  WindowState windowState_;
  PointerCursor cursor_;
  int touchableMask_ = 0;
  // False while minimised or hidden: frames then run slowly and draw nothing.
  bool visible_ = true;
  std::vector<InputEvent> events_;
  std::vector<Touch> touches_;
  // When the last frame was due (the pace) and when it started (its time).
  Clock::time_point lastFrame_{};
  Clock::time_point previousFrame_{};
  Clock::time_point workStart_{};
  bool firstFrame_ = true;
  bool releaseCtrl_ = false;
  int sleepTimeout_ = ScreenInfo::kSystemSetting;
  AdKind shownAd_ = AdKind::None;
  // The player has been told that changes cannot be saved; once a run, whatever the scripts restart.
  bool cannotSaveShown_ = false;
  FrameStats stats_;
};

}  // namespace platform::sdl
