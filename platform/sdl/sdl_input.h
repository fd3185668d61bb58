// SdlInput: turns SDL's events into the engine's input. The mouse and the first finger down drive the
// pointer; every finger is a touch with its phase and movement; ctrl + wheel pinches two made-up fingers
// about the mouse; Escape and the Android back key are "escape", the keypad's Enter is "enter"; keys are
// lower-case names ("return", "left", "a"). A press and a release that arrive within one frame are spread
// over two, so the game always sees the press. Gamepads play as keys (SdlGamepads). When the window loses the
// focus or the pointer, whatever is held is released: the game never waits for a release that will not come.
#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_gamepads.h"

namespace platform::sdl {

// Where the game sits in the window, to turn window points into screen pixels.
struct WindowGeometry {
  Viewport viewport;
  Vec2 windowSize{1280, 720};
  Vec2 drawableSize{1280, 720};
};

// The engine's name of an SDL key; empty for keys the game has no name for.
std::string KeyName(SDL_Keycode key);
// SDL's mouse button as the engine's (0 left, 1 right, 2 middle); -1 for others.
int MouseButtonIndex(Uint8 sdlButton);

class SdlInput {
 public:
  SdlInput();

  // Takes one SDL event; others than input are ignored.
  void Handle(const SDL_Event& event, const WindowGeometry& geometry);

  // Once a frame, before the engine's frame: the events gathered since the last call (releases held back from
  // the previous frame first), and whether the touches changed (then `touches` holds the next frame's).
  void TakeEvents(std::vector<InputEvent>& events);
  bool TakeTouches(std::vector<Touch>& touches);

  // Where the pointer was last seen, in screen pixels.
  Vec2 pointer() const { return pointer_; }
  // The gamepads plugged in (SDL's game controller system must be started for any to come).
  const SdlGamepads& gamepads() const { return gamepads_; }

 private:
  struct Finger {
    SDL_FingerID id;
    int index;
    Vec2 position;
    Vec2 reported;
    bool began;
    bool moved;
    bool ended;
    // The game has seen it end; it goes.
    bool endReported;
  };
  struct Pinch {
    bool active = false;
    bool began = false;
    bool moved = false;
    Vec2 centre{0, 0};
    float spread = 0;
    float reportedSpread = 0;
    int idleFrames = 0;
  };

  void Add(InputEvent event);
  void OnFinger(const SDL_TouchFingerEvent& e, const WindowGeometry& g);
  void Wheel(const SDL_MouseWheelEvent& e);
  int FreeIndex() const;
  void ReleaseEverything();

  SdlGamepads gamepads_;
  std::vector<InputEvent> padEvents_;
  std::vector<InputEvent> pending_;
  // Releases that met their press in the same frame: held back now, carried into the next frame.
  std::vector<InputEvent> heldBack_;
  std::vector<InputEvent> carried_;
  std::vector<Finger> fingers_;
  SDL_FingerID primary_ = 0;
  bool hasPrimary_ = false;
  Pinch pinch_;
  Vec2 pointer_{0, 0};
  std::array<bool, Input::kMouseButtons> buttonsHeld_{};
};

}  // namespace platform::sdl
