// SDL event translation.
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <cctype>

namespace platform::sdl {
namespace {

// Gathers SDL events between frames and hands them over once a frame as input events and touches.
// Handle turns mouse, key, finger and gamepad events into entries that Add puts in `pending_`, or
// in `heldBack_` when a release meets its press. TakeEvents empties these queues, one frame later
// for the held-back releases. Touches travel separately: OnFinger and Wheel update finger and
// pinch state, and TakeTouches reports what changed and then resets the flags, so it too must run
// once a frame.
constexpr float kPinchStart = 160;  // pixels between the made-up fingers when a pinch begins
constexpr float kPinchStep = 24;    // pixels per wheel notch
// Keeps the spread positive, so the two made-up fingers never cross.
constexpr float kPinchMin = 20;
constexpr int kPinchIdleFrames = 8;  // frames without a notch before the made-up fingers lift

bool Releases(const InputEvent& up, const InputEvent& down) {
  using T = InputEvent::Type;
  if (up.type == T::PointerUp && down.type == T::PointerDown) return up.mouseButton == down.mouseButton;
  if (up.type == T::KeyUp && down.type == T::KeyDown) return up.name == down.name;
  if (up.type == T::ButtonUp && down.type == T::ButtonDown) return up.name == down.name;
  return false;
}

}  // namespace

// The keys in the switch are those whose SDL name would not give the engine's name, or that share
// one; the rest take SDL's name in lower case.
std::string KeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "escape";
    case SDLK_RETURN:
    case SDLK_RETURN2:
      return "return";
    case SDLK_KP_ENTER:
      return "enter";
    default:
      break;
  }
  std::string name = SDL_GetKeyName(key);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // the bytes of a non-ASCII name can be.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them.
int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

SdlInput::SdlInput() {
  pending_.reserve(64);
  heldBack_.reserve(16);
  carried_.reserve(16);
  fingers_.reserve(10);
  padEvents_.reserve(16);
}

void SdlInput::Add(InputEvent event) {
  // Looks only at events of the current frame: a release whose press went out in an earlier frame
  // passes straight through.
  for (const InputEvent& earlier : pending_) {
    if (Releases(event, earlier)) {
      heldBack_.push_back(std::move(event));
      return;
    }
  }
  pending_.push_back(std::move(event));
}

// Gives the lowest index not in use: with 0 and 2 taken, 1. An ended finger keeps its index until
// its end has been reported.
int SdlInput::FreeIndex() const {
  for (int i = 0;; ++i) {
    const bool used =
        std::any_of(fingers_.begin(), fingers_.end(), [i](const Finger& f) { return f.index == i; });
    if (!used) return i;
  }
}

void SdlInput::Handle(const SDL_Event& event, const WindowGeometry& g) {
  using T = InputEvent::Type;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches. OnFinger already drives the pointer for those,
      // so taking both would press twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      pointer_ =
          WindowToScreen(g.viewport, Vec2(event.motion.x, event.motion.y), g.windowSize, g.drawableSize);
      Add(InputEvent{T::PointerMove, pointer_, 0, {}});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const int button = MouseButtonIndex(event.button.button);
      if (button < 0) return;
      pointer_ =
          WindowToScreen(g.viewport, Vec2(event.button.x, event.button.y), g.windowSize, g.drawableSize);
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      buttonsHeld_[static_cast<std::size_t>(button)] = down;
      Add(InputEvent{down ? T::PointerDown : T::PointerUp, pointer_, button, {}});
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_LEAVE)
        ReleaseEverything();
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      Wheel(event.wheel);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return;
      std::string name = KeyName(event.key.keysym.sym);
      if (name.empty()) return;
      Add(InputEvent{event.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, {}, 0, std::move(name)});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      OnFinger(event.tfinger, g);
      break;
    default:
      gamepads_.Handle(event, padEvents_);
      // Pad events go through Add as well, so a quick button tap is spread over two frames like a
      // key's.
      for (InputEvent& e : padEvents_) Add(std::move(e));
      padEvents_.clear();
      break;
  }
}

void SdlInput::Wheel(const SDL_MouseWheelEvent& e) {
  float y = e.preciseY;
  float x = e.preciseX;
  if (e.direction == SDL_MOUSEWHEEL_FLIPPED) {
    x = -x;
    y = -y;
  }
  const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
  // With real fingers down, ctrl + wheel scrolls, so made-up touches do not mix with real ones.
  if (!ctrl || !fingers_.empty()) {
    Add(InputEvent{InputEvent::Type::Scroll, Vec2(x, y), 0, {}});
    return;
  }
  // Ctrl + wheel: two fingers about the mouse move apart (wheel up) or together.
  if (!pinch_.active) {
    pinch_ = Pinch{};
    pinch_.active = true;
    pinch_.began = true;
    pinch_.centre = pointer_;
    pinch_.spread = pinch_.reportedSpread = kPinchStart;
  }
  // Three notches up from 160 give 232; seven down would give -8 and stop at 20.
  pinch_.spread = std::max(kPinchMin, pinch_.spread + y * kPinchStep);
  pinch_.moved = true;
  pinch_.idleFrames = 0;
}

void SdlInput::OnFinger(const SDL_TouchFingerEvent& e, const WindowGeometry& g) {
  using T = InputEvent::Type;
  // SDL gives finger positions as fractions of the window, so they are scaled to window points
  // before the conversion.
  const Vec2 p = WindowToScreen(g.viewport, Vec2(e.x * g.windowSize.x, e.y * g.windowSize.y), g.windowSize,
                                g.drawableSize);
  // Ended fingers are skipped because SDL may reuse an id before the old finger's end has been
  // reported.
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [&e](const Finger& f) { return f.id == e.fingerId && !f.ended; });
  if (e.type == SDL_FINGERDOWN) {
    if (it != fingers_.end()) return;
    if (pinch_.active) pinch_.active = false;  // a real finger ends a made-up pinch
    // When the first finger lifts while others stay down, none of them takes over the pointer;
    // that waits until the list is empty.
    const bool first = fingers_.empty() && !hasPrimary_;
    fingers_.push_back({e.fingerId, FreeIndex(), p, p, true, false, false, false});
    if (first) {
      primary_ = e.fingerId;
      hasPrimary_ = true;
      pointer_ = p;
      Add(InputEvent{T::PointerDown, p, 0, {}});
    }
    return;
  }
  // Also drops the later motion and lift of a finger that ReleaseEverything has already ended.
  if (it == fingers_.end()) return;
  it->position = p;
  const bool isPrimary = hasPrimary_ && primary_ == e.fingerId;
  if (e.type == SDL_FINGERMOTION) {
    it->moved = true;
    if (isPrimary) {
      pointer_ = p;
      Add(InputEvent{T::PointerMove, p, 0, {}});
    }
  } else {
    it->ended = true;
    if (isPrimary) {
      hasPrimary_ = false;
      pointer_ = p;
      Add(InputEvent{T::PointerUp, p, 0, {}});
    }
  }
}

void SdlInput::ReleaseEverything() {
  gamepads_.ReleaseAll(padEvents_);
  for (InputEvent& e : padEvents_) Add(std::move(e));
  padEvents_.clear();
  for (std::size_t i = 0; i < buttonsHeld_.size(); ++i) {
    if (!buttonsHeld_[i]) continue;
    buttonsHeld_[i] = false;
    Add(InputEvent{InputEvent::Type::PointerUp, pointer_, static_cast<int>(i), {}});
  }
  // The fingers stay listed so that TakeTouches can still report their end.
  for (Finger& f : fingers_) f.ended = true;
  // A finger's press is not recorded in `buttonsHeld_`, so it needs its own release.
  if (hasPrimary_) {
    hasPrimary_ = false;
    Add(InputEvent{InputEvent::Type::PointerUp, pointer_, 0, {}});
  }
}

void SdlInput::TakeEvents(std::vector<InputEvent>& events) {
  events.clear();
  // Releases held back last frame open this one; those held back now wait for the next.
  for (InputEvent& e : carried_) events.push_back(std::move(e));
  carried_.clear();
  for (InputEvent& e : pending_) events.push_back(std::move(e));
  pending_.clear();
  // `carried_` was just emptied, so the swap also leaves `heldBack_` empty. A key tapped within
  // one frame thus gives its press now and its release at the start of the next call.
  carried_.swap(heldBack_);
}

bool SdlInput::TakeTouches(std::vector<Touch>& touches) {
  touches.clear();
  bool changed = false;
  if (pinch_.active || pinch_.began) {
    // The count rises only in frames without a notch: eight pass quietly and the ninth ends the
    // pinch.
    const bool ending = !pinch_.moved && ++pinch_.idleFrames > kPinchIdleFrames;
    const TouchPhase phase = pinch_.began   ? TouchPhase::Began
                             : ending       ? TouchPhase::Ended
                             : pinch_.moved ? TouchPhase::Moved
                                            : TouchPhase::Stationary;
    // Each finger makes half of the change: from 160 to 232 they move 36 pixels each, in opposite
    // directions.
    const float half = pinch_.spread * 0.5f, delta = (pinch_.spread - pinch_.reportedSpread) * 0.5f;
    const bool fresh = pinch_.began;
    // Made-up fingers: the mouse stays the pointer, so a pinch taps nothing.
    touches.push_back(Touch{-1, pinch_.centre - Vec2(half, 0), fresh ? Vec2(0) : Vec2(-delta, 0), phase, 1});
    touches.push_back(Touch{-2, pinch_.centre + Vec2(half, 0), fresh ? Vec2(0) : Vec2(delta, 0), phase, 1});
    changed = phase != TouchPhase::Stationary;
    pinch_.reportedSpread = pinch_.spread;
    pinch_.began = pinch_.moved = false;
    if (ending) pinch_.active = false;
    if (!changed) touches.clear();
    return changed;
  }
  // `ended` is not cleared after a Began report, so a quick tap counts as a change again in the
  // next frame and its end gets through.
  for (const Finger& f : fingers_) changed = changed || f.began || f.moved || f.ended;
  if (!changed) return false;
  for (Finger& f : fingers_) {
    // A tap quicker than a frame begins in this one and ends in the next, as a pointer press does.
    const TouchPhase phase = f.began   ? TouchPhase::Began
                             : f.ended ? TouchPhase::Ended
                             : f.moved ? TouchPhase::Moved
                                       : TouchPhase::Stationary;
    // One change lists all the fingers, still ones as Stationary. A finger that moved and lifted
    // in one frame carries that last movement in its Ended touch.
    touches.push_back(Touch{f.index, f.position, f.began ? Vec2(0) : f.position - f.reported, phase, 1});
    f.reported = f.position;
    f.began = f.moved = false;
    f.endReported = phase == TouchPhase::Ended;
  }
  std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
  return true;
}

}  // namespace platform::sdl
