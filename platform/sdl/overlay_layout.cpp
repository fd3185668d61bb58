// Layout of the ad card, banners and toasts.
#include "platform/sdl/overlay_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::sdl {
namespace {

// Computes rectangles, texts and fades from the ad's state, the screen size and the scale, without
// drawing or keeping anything. Fixed sizes are in reference pixels and are multiplied by the
// scale, while y grows upwards, so tops are measured down from max.y. The ad card's parts are all
// placed relative to the card's own rectangle.
UiRect Box(Vec2 min, Vec2 size) {
  return {min, min + size};
}

}  // namespace

AdCardLayout LayoutAdCard(const ShowingAd& ad, Vec2 screenSize, float scale) {
  AdCardLayout l;
  const float margin = 24 * scale;
  l.card = {Vec2(margin), screenSize - Vec2(margin)};
  const Vec2 close(64 * scale);
  // At scale 1 on 1280 x 720 the card ends at (1256, 696), so the button spans (1180, 620) to
  // (1244, 684).
  l.closeButton = Box(l.card.max - close - Vec2(12 * scale), close);
  l.title = {Vec2(l.card.min.x, l.card.max.y - 140 * scale), Vec2(l.card.max.x, l.card.max.y - 40 * scale)};
  l.body = {Vec2(l.card.min.x, l.card.min.y + 200 * scale), Vec2(l.card.max.x, l.title.min.y)};
  l.countdown = {Vec2(l.card.min.x, l.card.min.y + 110 * scale),
                 Vec2(l.card.max.x, l.card.min.y + 180 * scale)};
  // A negative duration means no time limit; -1 then keeps the countdown text empty.
  const float left = ad.duration >= 0 ? std::max(0.0f, ad.duration - ad.elapsed) : -1.0f;
  if (ad.kind == AdKind::Video) {
    l.hasProgress = true;
    l.progressTrack = {Vec2(l.card.min.x + 60 * scale, l.card.min.y + 60 * scale),
                       Vec2(l.card.max.x - 60 * scale, l.card.min.y + 84 * scale)};
    l.progress = ad.duration > 0 ? std::clamp(ad.elapsed / ad.duration, 0.0f, 1.0f) : 0.0f;
    if (left >= 0) {
      // Rounding up shows 5 for 4.2 seconds left, and 0 only once the time has run out.
      std::snprintf(l.countdownText.data(), l.countdownText.size(), "Reward in %d s",
                    static_cast<int>(std::ceil(left)));
    }
  } else if (left >= 0) {
    std::snprintf(l.countdownText.data(), l.countdownText.size(), "Closes in %d s",
                  static_cast<int>(std::ceil(left)));
  }
  return l;
}

ShowResult CloseResult(const ShowingAd& ad) {
  if (ad.kind == AdKind::Video && ad.duration >= 0 && ad.elapsed < ad.duration) return ShowResult::Skipped;
  return ShowResult::Finished;
}

UiRect BannerRect(BannerAnchor anchor, BannerSize size, Vec2 screenSize, float scale) {
  Vec2 box;
  switch (size) {
    case BannerSize::SmartBanner:
      // Dividing by the scale cancels the multiplication below, so the strip spans the whole
      // screen width.
      box = Vec2(screenSize.x / scale, 50);
      break;
    case BannerSize::FullBanner:
      box = Vec2(468, 60);
      break;
    case BannerSize::Leaderboard:
      box = Vec2(728, 90);
      break;
    case BannerSize::MediumRectangle:
      box = Vec2(300, 250);
      break;
    case BannerSize::Banner:
    default:
      box = Vec2(320, 50);
      break;
  }
  box *= scale;
  // Relies on the enum listing the top row first, then the bottom one: value 4 gives column 1 and
  // not top, so bottom centre.
  const int column = static_cast<int>(anchor) % 3;  // left, centre, right
  const bool top = static_cast<int>(anchor) < 3;
  const float x = column == 0 ? 0 : column == 1 ? (screenSize.x - box.x) * 0.5f : screenSize.x - box.x;
  const float y = top ? screenSize.y - box.y : 0;
  return Box(Vec2(x, y), box);
}

UiRect ToastRect(std::size_t index, float textWidth, Vec2 screenSize, float scale) {
  const Vec2 size(textWidth + 40 * scale, 44 * scale);
  // At scale 1 the toasts start at y = 90, 144, 198: a height of 44 plus a gap of 10.
  const float y = 90 * scale + static_cast<float>(index) * (size.y + 10 * scale);
  return Box(Vec2((screenSize.x - size.x) * 0.5f, y), size);
}

float ToastAlpha(float age, float lifetime) {
  // With a lifetime of 3, an age of 2.75 gives 0.5; past the lifetime it stays at 0.
  return std::clamp((lifetime - age) / 0.5f, 0.0f, 1.0f);
}

}  // namespace platform::sdl
