// GlWindow: an SDL window with an OpenGL 3.3 core context made current on this thread. The desktop shows
// one; headless captures use a hidden one (under SDL_VIDEODRIVER=offscreen when there is no display).
#pragma once

#include <SDL.h>
#include "platform/sdl/gl.h"

#include "platform/math/types.h"
#include "platform/sdl/letterbox.h"

namespace platform::sdl {

struct GlWindowOptions {
  const char* title = "Pompom";
  // The X11 window class and the Wayland app id: a dock groups the window with the menu entry of that name.
  const char* windowClass = "org.pompom.pompom";
  int width = 1280;
  int height = 720;
  bool hidden = false;
  bool resizable = true;
  // Wait for the display's refresh when presenting, where the driver can.
  bool vsync = true;
  // The 1280 x 720 canvas keeps its shape with bars; off, the picture fills the window.
  bool letterbox = true;
  // The desktop pet's kind: no frame, kept above other windows, left off the task bar, at (x, y) on the
  // desktop, and shaped (ShapeTo) where the video driver can shape windows.
  bool petWindow = false;
  int x = 0;
  int y = 0;
};

class GlWindow {
 public:
  GlWindow() = default;
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  // Starts SDL's video, opens the window and its context; false (logged) when any of it fails.
  bool Open(const GlWindowOptions& options);
  // Closes the window and its context (every GL object of it goes too).
  void Close();
  bool isOpen() const { return context_ != nullptr; }
  // A pet window whose shape can be set.
  bool shaped() const { return shaped_; }
  // Sets the shape of a shaped window to the opaque pixels of `mask` (its size); false (SDL's error logged
  // once) when the driver refuses.
  bool ShapeTo(SDL_Surface* mask);
  SDL_Window* window() const { return window_; }
  Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
  // True when presenting waits for the display.
  bool vsync() const { return vsync_; }

  Vec2 windowSize() const;
  Vec2 drawableSize() const;
  Viewport viewport() const;

  void Present();
  // Waits until the frame presented last has been drawn. Software drivers queue frames without limit
  // otherwise, and every queued frame holds its draw data.
  void WaitForLastFrame();
  // Waits until everything drawn so far is on the screen.
  void Finish() { glFinish(); }

 private:
  SDL_Window* OpenPetWindow(const GlWindowOptions& options, Uint32 flags);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoStarted_ = false;
  bool vsync_ = false;
  bool letterbox_ = true;
  bool shaped_ = false;
  bool shapeFailed_ = false;
  GLsync lastFrame_ = nullptr;
};

}  // namespace platform::sdl
