// Image: an 8-bit RGB or RGBA pixel buffer, as captures produce and PNG files hold.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"

namespace platform {

// One pixel, 8 bits a channel; alpha is 255 for RGB images.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

// Rounds each channel of a [0, 1] colour to 8 bits (out-of-range values are clamped).
Rgba8 ToRgba8(const Color& c);
Color ToColor(const Rgba8& p);

class Image {
 public:
  Image() = default;
  // A black (and, for RGBA, transparent) image; `channels` is 3 (RGB) or 4 (RGBA). Bad sizes give an empty
  // image.
  Image(int width, int height, int channels);

  int width() const { return width_; }
  int height() const { return height_; }
  int channels() const { return channels_; }
  bool empty() const { return pixels_.empty(); }

  // (x, y) with the origin at the bottom-left, like screen pixels. Outside the image: a logged error and
  // black.
  Rgba8 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Rgba8 p);
  void Fill(Rgba8 p);

  // Rows top first (as PNG stores them), `channels` bytes a pixel, no padding. A renderer that reads rows
  // bottom first (OpenGL) flips them on the way in.
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::uint8_t* Row(int yFromTop) { return pixels_.data() + static_cast<std::size_t>(yFromTop) * stride(); }
  std::size_t stride() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(channels_);
  }

  friend bool operator==(const Image&, const Image&) = default;

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(height_ - 1 - y) * stride() + static_cast<std::size_t>(x) * channels_;
  }

  int width_ = 0;
  int height_ = 0;
  int channels_ = 3;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
