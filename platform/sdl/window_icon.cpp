// Drawing the face with soft-edged circles, back to front.
#include "platform/sdl/window_icon.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

struct Paint {
  float r, g, b;
};

constexpr Paint kFur{0.96f, 0.86f, 0.66f};
constexpr Paint kEarInside{0.93f, 0.68f, 0.62f};
constexpr Paint kPale{1.0f, 0.95f, 0.86f};
constexpr Paint kDark{0.18f, 0.12f, 0.10f};
constexpr Paint kWhite{1, 1, 1};
constexpr Paint kNose{0.45f, 0.25f, 0.20f};

// A picture in unit coordinates: (0, 0) bottom-left, (1, 1) top-right.
class Canvas {
 public:
  explicit Canvas(int size) : image_(size, size, 4), size_(static_cast<float>(size)) {}

  // An ellipse centred at (cx, cy) with radii (rx, ry), its edge smoothed over about a pixel.
  void Ellipse(float cx, float cy, float rx, float ry, Paint paint) {
    Shape(paint, [&](float x, float y) {
      const float dx = (x - cx) / rx, dy = (y - cy) / ry;
      return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
    });
  }
  // A ring's arc below (cx, cy): the smile.
  void Smile(float cx, float cy, float radius, float thickness, Paint paint) {
    Shape(paint, [&](float x, float y) {
      const float ring = std::abs(std::hypot(x - cx, y - cy) - radius) - thickness / 2;
      // Only the lower third of the ring.
      return y < cy - radius * 0.5f ? ring : 1.0f;
    });
  }

  Image Take() { return std::move(image_); }

 private:
  template <class Distance>
  void Shape(Paint paint, Distance&& distance) {
    const int n = image_.width();
    for (int py = 0; py < n; ++py) {
      for (int px = 0; px < n; ++px) {
        const float x = (static_cast<float>(px) + 0.5f) / size_, y = (static_cast<float>(py) + 0.5f) / size_;
        const float cover = std::clamp(0.5f - distance(x, y) * size_, 0.0f, 1.0f);
        if (cover > 0) Blend(px, py, paint, cover);
      }
    }
  }

  // "Over" compositing with straight alpha, so the soft edge against the transparent corners keeps the
  // paint's colour instead of darkening.
  void Blend(int x, int y, Paint paint, float cover) {
    const Rgba8 under = image_.GetPixel(x, y);
    const float below = static_cast<float>(under.a) / 255 * (1 - cover);
    const float alpha = below + cover;
    const auto mix = [&](std::uint8_t old, float value) {
      return static_cast<std::uint8_t>(
          std::lround((static_cast<float>(old) * below + value * 255 * cover) / alpha));
    };
    image_.SetPixel(x, y,
                    Rgba8{mix(under.r, paint.r), mix(under.g, paint.g), mix(under.b, paint.b),
                          static_cast<std::uint8_t>(std::lround(alpha * 255))});
  }

  Image image_;
  float size_;
};

}  // namespace

Image PetFaceIcon(int size) {
  Canvas c(std::max(size, 8));
  for (float side : {-1.0f, 1.0f}) {
    c.Ellipse(0.5f + side * 0.3f, 0.8f, 0.15f, 0.15f, kFur);
    c.Ellipse(0.5f + side * 0.3f, 0.8f, 0.08f, 0.08f, kEarInside);
  }
  c.Ellipse(0.5f, 0.47f, 0.42f, 0.4f, kFur);
  c.Ellipse(0.5f, 0.33f, 0.24f, 0.17f, kPale);
  for (float side : {-1.0f, 1.0f}) {
    c.Ellipse(0.5f + side * 0.16f, 0.53f, 0.065f, 0.075f, kDark);
    c.Ellipse(0.5f + side * 0.16f + 0.02f, 0.56f, 0.022f, 0.022f, kWhite);
  }
  c.Ellipse(0.5f, 0.39f, 0.06f, 0.04f, kNose);
  c.Smile(0.5f, 0.36f, 0.09f, 0.025f, kDark);
  return c.Take();
}

void SetPetFaceIcon(SDL_Window* window) {
  if (!window) return;
  Image face = PetFaceIcon(64);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(face.pixels().data(), face.width(), face.height(), 32,
                                         static_cast<int>(face.stride()), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace platform::sdl
