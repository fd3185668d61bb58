// Pixel recipes of the procedural textures.
#include "platform/render/procedural_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// Computes square RGBA textures one pixel at a time: MakeProceduralTexture picks a recipe by name
// and calls it for every pixel. The recipes depend only on the coordinates and fixed seeds, so a
// name gives the same image each time. They return grey levels through Grey, and only Blob varies
// the alpha. A new recipe needs its name both in this list and in the comparisons of
// MakeProceduralTexture.
constexpr int kSide = 128;
constexpr std::string_view kNames[] = {"wood", "wallpaper", "fabric", "rug", "grille", "blob"};

// A repeatable value in [0, 1) per lattice point.
float Hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps on overflow, where the same products in int would be undefined.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.0f;
}

// Smooth value noise that tiles every `period` lattice cells.
float Noise(float x, float y, int period, int seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const auto at = [&](int i, int j) {
    // The remainder of a negative number is negative in C++, hence the added period: with period
    // 4, -1 becomes 3 and 4 becomes 0, so opposite edges share their values.
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  // Smoothstep weights have zero slope at the lattice points, which hides the cell borders: 0.25
  // becomes about 0.156.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

Rgba8 Grey(float v, float alpha = 1) {
  // Clamped first because converting an out-of-range float is undefined, and Rug can pass up to
  // about 1.025. The added half rounds to nearest, so 0.5 gives 128.
  const auto c = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  return Rgba8{c, c, c, static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f)};
}

// Four boards across, each with its own shade, long grain streaks and a dark seam, and staggered joints.
Rgba8 Wood(int x, int y) {
  constexpr int kBoards = 4, kBoard = kSide / kBoards;
  const int board = y / kBoard, across = y % kBoard;
  // The shifts are 0, 53, 106 and 31, which puts the boards' joints at x = 0, 75, 22 and 97.
  const int shift = (board * 53) % kSide;
  const int along = (x + shift) % kSide;
  float v = 0.78f + 0.12f * Hash(board, 0, 7);
  // The noise changes 16 times faster across the boards than along them, which draws it out into
  // streaks. Four cells of 32 pixels span the texture, matching the period.
  v += 0.10f * (Noise(static_cast<float>(along) / 32.0f, static_cast<float>(y) / 2.0f, 4, 3) - 0.5f);
  v += 0.05f * std::sin(static_cast<float>(y) * 1.3f + 4 * Noise(static_cast<float>(along) / 16.0f, 0, 8, 5));
  if (across == 0 || across == kBoard - 1) v *= 0.55f;
  if (along == 0 || along == 1) v *= 0.6f;
  return Grey(v);
}

Rgba8 Wallpaper(int x, int y) {
  constexpr int kStripe = 32;
  const int in = x % kStripe;
  float v = in < kStripe / 2 ? 0.97f : 0.88f;
  // Centres the dot in the darker half of its stripe: pixel (40, 10) belongs to the dot at (56,
  // 16).
  const int cx = (x / kStripe) * kStripe + kStripe * 3 / 4, cy = (y / kStripe) * kStripe + kStripe / 2;
  const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
  if (d < 3.0f) v = 1.0f;
  return Grey(v);
}

Rgba8 Fabric(int x, int y) {
  const bool warp = ((x / 2) + (y / 2)) % 2 == 0;
  const float thread = warp ? 0.92f : 0.82f;
  return Grey(thread +
              0.06f * (Noise(static_cast<float>(x) / 8.0f, static_cast<float>(y) / 8.0f, 16, 11) - 0.5f));
}

Rgba8 Rug(int x, int y) {
  // The half pixel measures from pixel centres, so columns 63 and 64 lie at -0.5 and 0.5 and the
  // rings are symmetrical.
  const float dx = static_cast<float>(x) - kSide / 2.0f + 0.5f,
              dy = static_cast<float>(y) - kSide / 2.0f + 0.5f;
  // Distance to the nearest border: 0 to 3 is the dark rim, 4 to 9 the light band, and the rings
  // start at 10.
  const int edge = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
  float v = 0.9f;
  if (edge < 10) v = edge < 4 ? 0.6f : 1.0f;
  const float r = std::hypot(dx, dy);
  if (edge >= 10 && std::fmod(r, 16.0f) < 5.0f) v = 0.72f;
  return Grey(v + 0.05f * (Hash(x, y, 13) - 0.5f));
}

Rgba8 Grille(int x, int y) {
  constexpr int kCell = 16;
  const float dx = static_cast<float>(x % kCell) - kCell / 2.0f + 0.5f;
  const float dy = static_cast<float>(y % kCell) - kCell / 2.0f + 0.5f;
  return Grey(std::hypot(dx, dy) < 4.5f ? 0.25f : 1.0f);
}

Rgba8 Blob(int x, int y) {
  const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1,
              dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
  // Capped at 1 so that the corners, which lie outside the circle, get alpha 0 instead of the root
  // of a negative number. At r = 0.6 alpha is 0.8.
  const float r = std::min(1.0f, std::hypot(dx, dy));
  const float alpha = std::sqrt(1 - r * r);
  return Grey(1, alpha);
}

}  // namespace

std::span<const std::string_view> ProceduralTextureNames() {
  return kNames;
}

Image MakeProceduralTexture(std::string_view name) {
  Rgba8 (*recipe)(int, int) = nullptr;
  if (name == "wood") recipe = Wood;
  if (name == "wallpaper") recipe = Wallpaper;
  if (name == "fabric") recipe = Fabric;
  if (name == "rug") recipe = Rug;
  if (name == "grille") recipe = Grille;
  if (name == "blob") recipe = Blob;
  // An unknown name yields a default-constructed Image, with nothing logged.
  if (!recipe) return Image();
  Image image(kSide, kSide, 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) image.SetPixel(x, y, recipe(x, y));
  }
  return image;
}

}  // namespace platform
