// The shaped window's mask from its drawn pixels.
#include "platform/sdl/window_shape.h"

#include <cstdlib>
#include <cstring>

#include "platform/sdl/gl.h"
#include "platform/sdl/gl_window.h"

namespace platform::sdl {
namespace {

// Derives a window's shape from the frame it has drawn. Update reads the pixels back, KeyOutMask
// compares them with the key colour and updates the stored mask, and only a changed mask is
// written to the surface and handed to the window. The mask carries over between frames, and
// clearing it is what forces a new shape.
bool Near(std::uint8_t a, std::uint8_t b, int tolerance) {
  return std::abs(static_cast<int>(a) - static_cast<int>(b)) <= tolerance;
}

}  // namespace

bool KeyOutMask(std::span<const std::uint8_t> rgba, int width, int height, Rgba8 key, int tolerance,
                std::vector<std::uint8_t>& mask) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // A new size counts as a change by itself, even if every pixel turns out to be keyed out.
  bool changed = mask.size() != count;
  if (changed) mask.assign(count, 0);
  // Too few bytes for the size: no pixel is read.
  if (rgba.size() < count * 4) return changed;
  for (int row = 0; row < height; ++row) {
    // OpenGL's first row is the bottom one.
    const std::uint8_t* in = rgba.data() + static_cast<std::size_t>(height - 1 - row) * width * 4;
    std::uint8_t* out = mask.data() + static_cast<std::size_t>(row) * width;
    for (int x = 0; x < width; ++x, in += 4) {
      const bool keyed =
          Near(in[0], key.r, tolerance) && Near(in[1], key.g, tolerance) && Near(in[2], key.b, tolerance);
      const std::uint8_t kept = keyed ? 0 : 1;
      if (out[x] != kept) {
        out[x] = kept;
        changed = true;
      }
    }
  }
  return changed;
}

WindowShape::~WindowShape() {
  Reset();
}

void WindowShape::Reset() {
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  // An empty mask never matches a real size, so the next KeyOutMask reports a change.
  mask_.clear();
}

void WindowShape::Update(GlWindow& window, int width, int height, Rgba8 key) {
  if (!window.shaped() || width <= 0 || height <= 0) return;
  if (!surface_ || surface_->w != width || surface_->h != height) {
    Reset();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  // Drivers that smooth or dither leave the key a shade off.
  constexpr int kTolerance = 2;
  if (!KeyOutMask(pixels_, width, height, key, kTolerance, mask_)) return;
  auto* out = static_cast<std::uint8_t*>(surface_->pixels);
  for (int row = 0; row < height; ++row) {
    // Steps by pitch, since a surface row may be longer than width * 4 bytes.
    std::uint8_t* line = out + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface_->pitch);
    const std::uint8_t* kept = mask_.data() + static_cast<std::size_t>(row) * width;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t alpha = kept[x] ? 255 : 0;
      // Writes all four channels alike: opaque white where kept, clear black where left out.
      std::memset(line + x * 4, alpha, 4);
    }
  }
  if (window.ShapeTo(surface_)) ++reshapes_;
}

}  // namespace platform::sdl
