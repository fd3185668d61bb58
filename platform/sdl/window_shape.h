// WindowShape: keeps a shaped window's shape to what it drew. Each drawn frame is read back, the pixels of
// the key colour are left out, and the window's shape is set again only when that changed, so clicks outside
// the drawing fall through to the windows beneath.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/image.h"

namespace platform::sdl {

class GlWindow;

// Fills `mask` (one byte a pixel, rows top-down, 1 where the picture is kept) from `rgba` (4 bytes a pixel,
// rows bottom-up as OpenGL reads them): a pixel within `tolerance` of `key` on every channel is left out.
// True when the mask differs from what it held.
bool KeyOutMask(std::span<const std::uint8_t> rgba, int width, int height, Rgba8 key, int tolerance,
                std::vector<std::uint8_t>& mask);

class WindowShape {
 public:
  WindowShape() = default;
  ~WindowShape();
  WindowShape(const WindowShape&) = delete;
  WindowShape& operator=(const WindowShape&) = delete;

  // Reads the frame just drawn (before it is presented) from the current context and reshapes `window` when
  // its mask moved. The window's size in pixels is `width` x `height`.
  void Update(GlWindow& window, int width, int height, Rgba8 key);
  // Forgets the window: the next Update sets its shape whatever it was.
  void Reset();
  // Times the shape was set.
  std::uint64_t reshapes() const { return reshapes_; }

 private:
  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> mask_;
  SDL_Surface* surface_ = nullptr;
  std::uint64_t reshapes_ = 0;
};

}  // namespace platform::sdl
