// Fullscreen keys, the remembered window size, and visibility from the window's flags.
#include "platform/sdl/window_state.h"

#include <algorithm>

#include "platform/prefs/prefs.h"

namespace platform::sdl {
namespace {

// Remembered sizes outside this range (a broken or hand-edited store) are not used.
constexpr int kMinSide = 320;
constexpr int kMaxSide = 16384;

// Key repeats are rejected so that holding F11 or Alt+Enter switches once instead of flickering
// between the two modes.
bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  if (key.keysym.sym == SDLK_F11) return true;
  const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

void WindowState::Restore(SDL_Window* window, const Prefs& prefs) {
  if (!window) return;
  // Starts from the window's real state, because SetFullscreen below returns early when the flag
  // already matches. SDL's desktop fullscreen flag includes this bit, so both fullscreen kinds
  // count.
  fullscreen_ = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  windowedSize_ = Vec2(static_cast<float>(w), static_cast<float>(h));
  const int width = prefs.GetInt(kWidthKey, 0), height = prefs.GetInt(kHeightKey, 0);
  // The pair is taken whole or not at all: a stored 1280 x 200 fails on its height, so the window
  // keeps its present size. A missing key reads as 0 and fails the same way.
  if (width >= kMinSide && width <= kMaxSide && height >= kMinSide && height <= kMaxSide &&
      (width != w || height != h)) {
    SDL_SetWindowSize(window, width, height);
    windowedSize_ = Vec2(static_cast<float>(width), static_cast<float>(height));
  }
  // Comes after the size, so that windowedSize_ already holds what leaving fullscreen goes back
  // to.
  SetFullscreen(window, prefs.GetInt(kFullscreenKey, 0) != 0);
}

void WindowState::Remember(Prefs& prefs) const {
  const int width = static_cast<int>(windowedSize_.x), height = static_cast<int>(windowedSize_.y);
  // The size is 0 x 0 until Restore or Track has seen a window; storing that would overwrite a
  // good remembered size.
  if (width > 0 && height > 0) {
    if (prefs.GetInt(kWidthKey, 0) != width) prefs.SetInt(kWidthKey, width);
    if (prefs.GetInt(kHeightKey, 0) != height) prefs.SetInt(kHeightKey, height);
  }
  const int full = fullscreen_ ? 1 : 0;
  if (prefs.GetInt(kFullscreenKey, 0) != full) prefs.SetInt(kFullscreenKey, full);
}

bool WindowState::Handle(SDL_Window* window, const SDL_Event& event) {
  if (!window || (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || !IsFullscreenKey(event.key)) {
    return false;
  }
  // Only the press switches; the release is still reported as handled, so the caller doesn't get
  // half a keystroke.
  if (event.type == SDL_KEYDOWN) SetFullscreen(window, !fullscreen_);
  return true;
}

void WindowState::Track(SDL_Window* window) {
  constexpr Uint32 kNotWindowed = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP |
                                  SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  // In these states the last plain size is kept, since the current one is not what the user chose
  // for the window.
  if (!window || (SDL_GetWindowFlags(window) & kNotWindowed) != 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  windowedSize_ = Vec2(static_cast<float>(w), static_cast<float>(h));
}

void WindowState::SetFullscreen(SDL_Window* window, bool fullscreen) {
  if (!window || fullscreen == fullscreen_) return;
  // The desktop's own resolution: switching is instant and the other windows keep their places.
  if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  // Set only after SDL reports success (0), so a refused switch leaves the flag matching the
  // window.
  fullscreen_ = fullscreen;
  // Not every driver gives the window its size back.
  if (!fullscreen && windowedSize_.x > 0 && windowedSize_.y > 0) {
    SDL_SetWindowSize(window, static_cast<int>(windowedSize_.x), static_cast<int>(windowedSize_.y));
  }
}

bool WindowState::Visible(SDL_Window* window) {
  return window && (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

}  // namespace platform::sdl
