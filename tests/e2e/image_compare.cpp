// Screenshot comparisons.
#include "tests/e2e/image_compare.h"

#include <algorithm>
#include <cstdlib>

#include "platform/render/png.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {

// Shrinks pictures, measures how much two of them differ, and holds one against a stored PNG.
// MatchesReference compares sizes, then asks ChangedShare for the share of differing pixels, which
// PixelDistance judges one by one without alpha. It also writes files: the reference when that is
// missing or being updated, and the actual picture when the match fails. Downscale averages square
// blocks, so 1280x720 by 8 gives 160x90; leftover columns and rows are dropped, and `factor` must
// be at least 1.
platform::Image Downscale(const platform::Image& image, int factor) {
  const int w = image.width() / factor, h = image.height() / factor;
  platform::Image out(w, h, 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const platform::Rgba8 p = image.GetPixel(x * factor + dx, y * factor + dy);
          sum[0] += p.r;
          sum[1] += p.g;
          sum[2] += p.b;
        }
      }
      const int n = factor * factor;
      out.SetPixel(
          x, y,
          platform::Rgba8{static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
                          static_cast<std::uint8_t>(sum[2] / n), 255});
    }
  }
  return out;
}

double ChangedShare(const platform::Image& a, const platform::Image& b, const PixelRect& rect,
                    int threshold) {
  // Clipping keeps the reads inside both pictures: x -20 with width 400 covers 0 to 380. The share
  // is then taken of the clipped area, not of the whole `rect`.
  const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
  const int x1 = std::min({a.width(), b.width(), rect.x + rect.width});
  const int y1 = std::min({a.height(), b.height(), rect.y + rect.height});
  // No common area counts as unchanged, which also avoids dividing by zero.
  if (x1 <= x0 || y1 <= y0) return 0;
  int changed = 0;
  for (int y = y0; y < y1; ++y) {
    // A difference equal to `threshold` still counts as unchanged.
    for (int x = x0; x < x1; ++x) changed += PixelDistance(a.GetPixel(x, y), b.GetPixel(x, y)) > threshold;
  }
  return static_cast<double>(changed) / (static_cast<double>(x1 - x0) * (y1 - y0));
}

::testing::AssertionResult MatchesReference(const platform::Image& actual,
                                            const std::filesystem::path& reference, int threshold,
                                            double share) {
  // Being set is enough, whatever the value. The old reference is then not even loaded, so a
  // picture of another size is accepted too.
  const bool update = std::getenv("POMPOM_UPDATE_REFERENCES") != nullptr;
  std::optional<platform::Image> expected = update ? std::nullopt : platform::LoadPng(reference);
  // A missing reference fails the run that writes it, so a new picture cannot pass unseen; the
  // next run compares against it.
  if (!expected) {
    std::filesystem::create_directories(reference.parent_path());
    platform::SavePng(actual, reference);
    if (update) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no reference image at " << reference << ": written now; look at it";
  }
  // This has to come before ChangedShare, which clips to the common area and could pass a cropped
  // picture.
  if (expected->width() != actual.width() || expected->height() != actual.height()) {
    return ::testing::AssertionFailure()
           << "the reference is " << expected->width() << "x" << expected->height() << ", the picture "
           << actual.width() << "x" << actual.height();
  }
  const double changed = ChangedShare(actual, *expected, {0, 0, actual.width(), actual.height()}, threshold);
  if (changed <= share) return ::testing::AssertionSuccess();
  // The picture goes to the temporary folder under the reference's file name, leaving the
  // reference itself untouched.
  const std::filesystem::path seen = std::filesystem::temp_directory_path() / reference.filename();
  platform::SavePng(actual, seen);
  return ::testing::AssertionFailure() << changed * 100 << "% of the pixels differ from " << reference
                                       << " (at most " << share * 100 << "% may); this run's picture is "
                                       << seen << "; set POMPOM_UPDATE_REFERENCES=1 to accept a new look";
}

}  // namespace e2e
