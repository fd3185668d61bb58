// WindowState: the desktop window's size and fullscreen. F11 and Alt+Enter switch fullscreen (the keys are
// the window's, the game never sees them); the windowed size and the fullscreen choice are remembered in
// the settings store and restored by the next run. Also says whether the window can be seen at all.
#pragma once

#include <SDL.h>

#include "platform/math/types.h"

namespace platform {
class Prefs;
}

namespace platform::sdl {

class WindowState {
 public:
  static constexpr const char* kWidthKey = "WindowWidth";
  static constexpr const char* kHeightKey = "WindowHeight";
  static constexpr const char* kFullscreenKey = "WindowFullscreen";

  // Applies what `prefs` remembers (nothing when it remembers nothing) to `window`.
  void Restore(SDL_Window* window, const Prefs& prefs);
  // Stores the windowed size and the fullscreen choice, when they differ from what is stored.
  void Remember(Prefs& prefs) const;

  // True when `event` was a fullscreen key, which it then acts on.
  bool Handle(SDL_Window* window, const SDL_Event& event);
  // Once a frame: keeps the size of the window while it is a plain window (not fullscreen, maximised or
  // minimised), the one to remember.
  void Track(SDL_Window* window);
  void SetFullscreen(SDL_Window* window, bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  Vec2 windowedSize() const { return windowedSize_; }

  // False while the window is minimised or hidden: nobody sees what it would draw.
  static bool Visible(SDL_Window* window);

 private:
  Vec2 windowedSize_{0, 0};
  bool fullscreen_ = false;
};

}  // namespace platform::sdl
