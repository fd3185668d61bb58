// PointerCursor: the mouse shows a hand over what answers a touch (buttons and sliders of either UI family,
// and objects on the touchable physics layers, such as the pet and its items) and the arrow elsewhere.
#pragma once

#include <SDL.h>

#include "platform/math/types.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

// True when a tap at `screen` (pixels, origin bottom-left) lands on a UI control, or on an object of a layer
// in `layerMask` seen through the main camera.
bool IsTouchable(Engine& engine, Vec2 screen, int layerMask);

class PointerCursor {
 public:
  PointerCursor() = default;
  ~PointerCursor();
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;

  // Shows the hand or the arrow for the pointer at `screen`.
  void Update(Engine& engine, Vec2 screen, int layerMask);
  // Back to the arrow (an ad card covers the game, or the window changes hands).
  void Reset();
  bool showingHand() const { return hand_; }

 private:
  void Show(bool hand);

  SDL_Cursor* handCursor_ = nullptr;
  SDL_Cursor* arrowCursor_ = nullptr;
  bool hand_ = false;
};

}  // namespace platform::sdl
