// Pixel access of Image.
#include "platform/render/image.h"

#include <string>

#include "platform/core/log.h"
#include "platform/math/scalar.h"

namespace platform {
namespace {
// Large enough for any screen or capture, small enough that a bad size cannot exhaust memory.
constexpr int kMaxSide = 16384;

std::uint8_t ToByte(float v) {
  // Clamping comes first so that the cast cannot wrap around: 0.2 gives 51, and 1.5 gives 255.
  return static_cast<std::uint8_t>(RoundToInt(Clamp01(v) * 255.0f));
}
}  // namespace

Rgba8 ToRgba8(const Color& c) {
  return Rgba8{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color ToColor(const Rgba8& p) {
  return Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f);
}

Image::Image(int width, int height, int channels) {
  // Checked before any field is set, so a refused size leaves a 0x0 image with no pixels.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      (channels != 3 && channels != 4)) {
    Log::Error("Image size " + std::to_string(width) + "x" + std::to_string(height) + " with " +
               std::to_string(channels) + " channels is not supported");
    return;
  }
  width_ = width;
  height_ = height;
  channels_ = channels;
  // stride() reads width_ and channels_, so both must be set before this line.
  pixels_.assign(stride() * static_cast<std::size_t>(height), 0);
}

Rgba8 Image::GetPixel(int x, int y) const {
  if (!Inside(x, y)) {
    Log::Error("Image pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
               std::to_string(width_) + "x" + std::to_string(height_) + " image");
    return Rgba8{0, 0, 0, 255};
  }
  // Offset turns y over, since rows are stored top first: in a 4x2 RGB image (0, 0) starts at byte
  // 12, in the second stored row.
  const std::uint8_t* p = pixels_.data() + Offset(x, y);
  // An RGB pixel has no fourth byte; p[3] would be the next pixel's red, or past the end for the
  // last one.
  return Rgba8{p[0], p[1], p[2], channels_ == 4 ? p[3] : std::uint8_t{255}};
}

void Image::SetPixel(int x, int y, Rgba8 c) {
  if (!Inside(x, y)) {
    Log::Error("Image pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
               std::to_string(width_) + "x" + std::to_string(height_) + " image");
    return;
  }
  std::uint8_t* p = pixels_.data() + Offset(x, y);
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  if (channels_ == 4) p[3] = c.a;
}

void Image::Fill(Rgba8 c) {
  // The bound admits whole pixels only, so an empty buffer gets no pass and no write runs past the
  // end.
  for (std::size_t i = 0; i + channels_ <= pixels_.size(); i += channels_) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    if (channels_ == 4) pixels_[i + 3] = c.a;
  }
}

}  // namespace platform
