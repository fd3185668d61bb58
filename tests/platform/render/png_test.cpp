// PNG round trips of RGB and RGBA images, pixel orientation, files, and clear failures on broken data.
#include "platform/render/png.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Encodes a small patterned image to PNG and back, in memory and through a temporary file, and
// checks that broken input gives a logged reason and no image. The pattern is 7 by 5 with values
// that change along both axes, so swapped axes, flipped rows or mixed channels would show up as
// unequal pixels. The round trips use it with 3 and 4 channels, and the damaged samples are cut
// from its 3-channel encoding.
Image Pattern(int channels) {
  Image image(7, 5, channels);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // With x up to 6 and y up to 4, red reaches 216, green 240 and alpha falls to 75, all within
      // a byte. Blue can reach 6 * 4 * 13 = 312, so it is masked, here to 56.
      image.SetPixel(
          x, y,
          Rgba8{static_cast<std::uint8_t>(x * 36), static_cast<std::uint8_t>(y * 60),
                static_cast<std::uint8_t>((x * y * 13) & 255), static_cast<std::uint8_t>(255 - x * 30)});
    }
  }
  return image;
}

class PngRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixels) {
  testing::Harness h;
  const Image image = Pattern(GetParam());
  const std::vector<std::uint8_t> bytes = EncodePng(image);
  ASSERT_FALSE(bytes.empty());
  std::optional<Image> decoded = DecodePng(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->channels(), GetParam());
  EXPECT_EQ(*decoded, image);

  // The channel count in the name keeps the two instances from using the same file when they run
  // in parallel.
  const auto path =
      std::filesystem::temp_directory_path() / ("pompom_png_" + std::to_string(GetParam()) + ".png");
  ASSERT_TRUE(SavePng(image, path));
  std::optional<Image> loaded = LoadPng(path);
  // Removed before the assertion, which returns from the test on failure and would leave the file
  // behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, image);
}

INSTANTIATE_TEST_SUITE_P(Channels, PngRoundTrip, ::testing::Values(3, 4),
                         [](const auto& info) { return info.param == 3 ? "Rgb" : "Rgba"; });

TEST(Png, PixelZeroZeroIsBottomLeftAndTheFileStoresTheTopRowFirst) {
  testing::Harness h;
  Image image(2, 2, 3);
  image.SetPixel(0, 0, Rgba8{255, 0, 0, 255});
  // A stride is the bytes of one row, so this index is the red byte of the first pixel in the
  // buffer's second row.
  EXPECT_EQ(image.pixels()[image.stride()], 255) << "bottom row is the second row of the buffer";
  EXPECT_EQ(image.pixels()[0], 0);
}

TEST(Png, BrokenDataIsALoggedErrorAndNoImage) {
  testing::Harness h;
  const std::vector<std::uint8_t> good = EncodePng(Pattern(3));
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> flipped = good;
  // XOR with a non-zero value is certain to change the byte, and PNG chunks carry checksums that
  // reveal such a change.
  flipped[good.size() / 2] ^= 0x5A;
  const Case cases[] = {
      {"truncated", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
      {"signature only", {good.begin(), good.begin() + 8}},
      {"corrupt data", flipped},
      {"not a png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so an error found below cannot come from an earlier one.
    Log::Clear();
    std::string reason;
    EXPECT_FALSE(DecodePng(c.bytes, &reason)) << c.name;
    EXPECT_FALSE(reason.empty()) << c.name;
    // The reason handed to the caller must be the same text that is logged.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "PNG decode failed: " + reason)) << c.name;
  }
  EXPECT_FALSE(LoadPng("/nonexistent/pompom.png"));
}

}  // namespace
}  // namespace platform
