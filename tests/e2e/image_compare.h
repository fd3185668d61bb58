// Comparing screenshots: shrinking them to a small reference size, counting the pixels that differ in a
// region, and checking a picture against a reference image kept under tests/ with a tolerance.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/render/image.h"

namespace e2e {

// A rectangle of pixels, origin at the bottom left like the images' own coordinates.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The picture shrunk by `factor` on each side, each pixel the mean of its block (RGB).
platform::Image Downscale(const platform::Image& image, int factor);

// The share (0..1) of pixels in `rect` whose largest channel difference passes `threshold`.
double ChangedShare(const platform::Image& a, const platform::Image& b, const PixelRect& rect, int threshold);

// Checks `actual` against the reference PNG at `reference`: at most `share` of its pixels may differ by more
// than `threshold`. With POMPOM_UPDATE_REFERENCES set, or when the reference is missing, it writes the
// reference instead (a missing one also fails, so a new look is always looked at first).
::testing::AssertionResult MatchesReference(const platform::Image& actual,
                                            const std::filesystem::path& reference, int threshold = 40,
                                            double share = 0.04);

}  // namespace e2e
