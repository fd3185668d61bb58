// The desktop host: SDL events in, frames out, sound both ways.
#include "platform/sdl/desktop.h"
#include "platform/prefs/prefs.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/audio/audio_system.h"
#include "platform/audio/microphone.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/save_status.h"
#include "platform/render/render_world.h"
#include "platform/sdl/gl_capture_renderer.h"
#include "platform/sdl/overlay_layout.h"
#include "platform/sdl/window_icon.h"
#include "platform/services/services.h"

namespace platform::sdl {
namespace {

// Frames a second when the game asks for none (the display's pace is not known under every driver).
constexpr double kDefaultFrameRate = 60;
// Frames a second while nobody can see the window: the game, its sound and the microphone go on, slowly.
constexpr double kHiddenFrameRate = 4;
// Frame times kept for the figures: about an hour at 60 fps.
constexpr std::size_t kMaxFrameSamples = 1 << 18;
constexpr const char* kCannotSaveNotice = "Changes cannot be saved: they last until the game is closed";
constexpr float kCannotSaveSeconds = 8;

}  // namespace

SdlSubsystem::~SdlSubsystem() {
  if (flags_) SDL_QuitSubSystem(flags_);
}

bool SdlSubsystem::Start(Uint32 flags, const char* what) {
  if (SDL_InitSubSystem(flags) != 0) {
    Log::Warning(std::string(what) + ": " + SDL_GetError());
    return false;
  }
  flags_ = flags;
  return true;
}

Desktop::Desktop(Clock::time_point started) : started_(started) {}

// The members close in the right order: the renderer before its window's context, the devices before audio.
Desktop::~Desktop() = default;

bool Desktop::Open(const DesktopOptions& options) {
  options_ = options;
  // Touches are handled as touches; SDL's made-up mouse events for them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  GlWindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  if (!window_.Open(windowOptions)) return false;
  SetPetFaceIcon(window_.window());
  // SDL falls back to drawing off-screen when there is no display; say so unless that was asked for.
  if (!std::getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    Log::Warning("No display was found: the window is drawn off-screen, where nobody can see it");
  }
  // Pads plugged in now are announced as connected with the first events.
  gamepads_.Start(SDL_INIT_GAMECONTROLLER, "No gamepads: the game controller system did not start");
  renderer_ = std::make_unique<GlRenderer>();
  if (!renderer_->Init()) return false;
  UpdateGeometry();
  if (options.sound && audio_.Start(SDL_INIT_AUDIO, "No sound: the audio system did not start")) {
    speaker_.Open();
    microphone_.Open();
  }
  if (options.measureFrames) stats_.frameMs.reserve(kMaxFrameSamples);
  return true;
}

platform::Host Desktop::Host() {
  platform::Host host;
  host.attach = [this](Engine& e) { Attach(e); };
  host.detach = [this](Engine& e) { Detach(e); };
  host.beforeFrame = [this](Engine& e) { return BeforeFrame(e); };
  host.frameTime = [this](Engine& e) { return FrameTime(e); };
  host.afterFrame = [this](Engine& e) { AfterFrame(e); };
  host.screenshot = [this](Engine& e) { return Screenshot(e); };
  host.wheel = [this](Engine&, float notches, bool ctrl) { PushWheel(notches, ctrl); };
  return host;
}

void Desktop::UpdateGeometry() {
  geometry_.windowSize = window_.windowSize();
  geometry_.drawableSize = window_.drawableSize();
  geometry_.viewport = window_.viewport();
}

void Desktop::Attach(Engine& engine) {
  if (options_.rememberWindow) windowState_.Restore(window_.window(), platform::Prefs::Of(engine));
  UpdateGeometry();
  touchableMask_ = 0;
  for (const std::string& layer : options_.touchableLayers) touchableMask_ |= Layers::GetMask({layer});
  engine.screen.width = geometry_.viewport.width;
  engine.screen.height = geometry_.viewport.height;
  engine.System<RenderWorld>().SetCaptureRenderer(std::make_unique<GlCaptureRenderer>(*renderer_));
  if (auto device = speaker_.MakeDevice()) engine.System<AudioSystem>().SetDevice(std::move(device));
  if (options_.sound) {
    // With no microphone the device list is empty and the game does not listen.
    engine.System<Microphone>().SetSource(microphone_.MakeSource());
  }
  engine.System<Services>().urls().settings.enabled = options_.openUrls;
  shownAd_ = AdKind::None;
  firstFrame_ = true;
}

void Desktop::Detach(Engine& engine) {
  if (options_.rememberWindow) windowState_.Remember(platform::Prefs::Of(engine));
  cursor_.Reset();
  shownAd_ = AdKind::None;
}

bool Desktop::AdCardTakes(Engine& engine, const InputEvent& event) {
  using T = InputEvent::Type;
  Services& services = engine.System<Services>();
  const ShowingAd ad = services.showingAd();
  if (ad.kind == AdKind::None) return false;
  const Vec2 screen(static_cast<float>(geometry_.viewport.width),
                    static_cast<float>(geometry_.viewport.height));
  const AdCardLayout card = LayoutAdCard(ad, screen, screen.y / kUiReferenceHeight);
  const bool close =
      (event.type == T::PointerUp && event.mouseButton == 0 && card.closeButton.Contains(event.position)) ||
      (event.type == T::KeyDown && event.name == "escape");
  if (close && ad.kind == AdKind::CrossPromotion) {
    services.simulatedCrossPromo().CloseWindow();
  } else if (close) {
    services.simulatedAds().Finish(CloseResult(ad));
  }
  // Everything else under the card is swallowed, except releases the game saw pressed.
  return event.type != T::PointerUp && event.type != T::KeyUp && event.type != T::ButtonUp;
}

void Desktop::PushWheel(float notches, bool ctrl) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = window_.id();
  event.wheel.y = static_cast<Sint32>(notches);
  event.wheel.preciseY = notches;
  SDL_PushEvent(&event);
  // Held for the frame that takes the event, as a hand on the key would.
  if (ctrl) {
    SDL_SetModState(static_cast<SDL_Keymod>(SDL_GetModState() | KMOD_LCTRL));
    releaseCtrl_ = true;
  }
}

bool Desktop::BeforeFrame(Engine& engine) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    const bool wasFullscreen = windowState_.fullscreen();
    if (windowState_.Handle(window_.window(), event)) {
      if (options_.rememberWindow && windowState_.fullscreen() != wasFullscreen) {
        windowState_.Remember(platform::Prefs::Of(engine));
      }
      continue;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.id() &&
        (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event.window.event == SDL_WINDOWEVENT_RESIZED)) {
      UpdateGeometry();
    }
    input_.Handle(event, geometry_);
  }
  if (releaseCtrl_) {
    releaseCtrl_ = false;
    SDL_SetModState(static_cast<SDL_Keymod>(SDL_GetModState() & ~KMOD_CTRL));
  }
  input_.TakeEvents(events_);
  for (InputEvent& e : events_) {
    if (!AdCardTakes(engine, e)) Input::Of(engine).Push(std::move(e));
  }
  if (input_.TakeTouches(touches_) && engine.System<Services>().showingAd().kind == AdKind::None) {
    Input::Of(engine).SetTouches(touches_);
  }
  engine.screen.width = geometry_.viewport.width;
  engine.screen.height = geometry_.viewport.height;
  if (engine.screen.sleepTimeout != sleepTimeout_) {
    sleepTimeout_ = engine.screen.sleepTimeout;
    if (sleepTimeout_ == ScreenInfo::kNeverSleep) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }
  windowState_.Track(window_.window());
  visible_ = WindowState::Visible(window_.window());
  return open && !engine.application.quitRequested;
}

Desktop::Clock::duration Desktop::FrameInterval(const Engine& engine) const {
  const int target = engine.application.targetFrameRate;
  double rate = target > 0 ? target : kDefaultFrameRate;
  if (!visible_) rate = std::min(rate, kHiddenFrameRate);
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

bool Desktop::FrameDue(const Engine& engine) const {
  // Refresh callbacks run a few milliseconds early or late; a frame that would be early by less than half a
  // 60 Hz refresh runs now rather than a whole refresh late.
  constexpr auto kSlack = std::chrono::milliseconds(8);
  return firstFrame_ || Clock::now() + kSlack >= lastFrame_ + FrameInterval(engine);
}

double Desktop::FrameTime(Engine& engine) {
  const Clock::duration interval = FrameInterval(engine);
  if (firstFrame_) {
    firstFrame_ = false;
    lastFrame_ = previousFrame_ = Clock::now() - interval;
  }
  const Clock::time_point due = lastFrame_ + interval;
  if (options_.waitForFrame && Clock::now() < due) std::this_thread::sleep_until(due);
  const Clock::time_point now = Clock::now();
  // Frames this clock paces wake just after their due time and are measured from the last one's. Frames the
  // browser calls start anywhere in a refresh, often well after it: measured that way, their lateness would
  // add up into a game clock running ahead of the real one, so they are measured from the last one's start.
  const double delta =
      std::chrono::duration<double>(now - (options_.waitForFrame ? lastFrame_ : previousFrame_)).count();
  previousFrame_ = now;
  // A late frame does not make the next one early.
  lastFrame_ = now - lastFrame_ > 2 * interval ? now : due;
  workStart_ = now;
  return delta;
}

void Desktop::AfterFrame(Engine& engine) {
  const ShowingAd ad = engine.System<Services>().showingAd();
  if (ad.kind != shownAd_) {
    shownAd_ = ad.kind;
    if (ad.kind == AdKind::Interstitial) Log::Info("Ad card shown: interstitial");
    if (ad.kind == AdKind::Video) Log::Info("Ad card shown: rewarded video");
    if (ad.kind == AdKind::CrossPromotion) Log::Info("Promotion window shown");
  }
  if (!cannotSaveShown_ && (Prefs::Of(engine).CannotSave() || SaveStatus::Of(engine).CannotSave())) {
    cannotSaveShown_ = true;
    engine.System<Services>().toasts().Push(ToastKind::Notice, kCannotSaveNotice, kCannotSaveSeconds);
    Log::Info(std::string("Notice shown: ") + kCannotSaveNotice);
  }
  // Nobody can see the window: nothing is drawn.
  if (!visible_) return;
  if (ad.kind == AdKind::None) {
    cursor_.Update(engine, input_.pointer(), touchableMask_);
  } else {
    cursor_.Reset();
  }
  window_.WaitForLastFrame();
  renderer_->DrawFrame(engine, geometry_.viewport);
  window_.Present();
  ++stats_.framesDrawn;
  if (options_.measureFrames) window_.Finish();
  const Clock::time_point done = Clock::now();
  if (stats_.firstPresentMs < 0) {
    stats_.firstPresentMs = std::chrono::duration<double, std::milli>(done - started_).count();
  }
  if (options_.measureFrames && stats_.frameMs.size() < kMaxFrameSamples) {
    stats_.frameMs.push_back(
        static_cast<float>(std::chrono::duration<double, std::milli>(done - workStart_).count()));
  }
}

Image Desktop::Screenshot(Engine& engine) {
  return renderer_->CaptureFrame(engine, static_cast<int>(geometry_.drawableSize.x),
                                 static_cast<int>(geometry_.drawableSize.y), geometry_.viewport);
}

}  // namespace platform::sdl
