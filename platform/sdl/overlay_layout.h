// Where the desktop draws the simulated ads and notices over the game: the full-screen ad card (its close
// button, countdown and video progress), the banner strips and the toasts. Screen pixels, origin bottom-left.
#pragma once

#include <array>
#include <cstddef>

#include "platform/services/ad_service.h"
#include "platform/services/simulated_ads.h"
#include "platform/services/video_ad_service.h"
#include "platform/ui/ui_rect.h"

namespace platform::sdl {

struct AdCardLayout {
  UiRect card;
  UiRect closeButton;
  UiRect title;
  UiRect body;
  // The countdown (interstitial) or the time left (video); empty text when the ad waits to be closed.
  UiRect countdown;
  std::array<char, 48> countdownText{};
  // Rewarded videos only.
  bool hasProgress = false;
  UiRect progressTrack;
  float progress = 0;
};

// The card of the showing ad on a screen of that size; `scale` is screen pixels per reference pixel.
AdCardLayout LayoutAdCard(const ShowingAd& ad, Vec2 screenSize, float scale);
// What pressing the close button ends the ad with: a video closed before its end is skipped.
ShowResult CloseResult(const ShowingAd& ad);

// The strip of a visible banner.
UiRect BannerRect(BannerAnchor anchor, BannerSize size, Vec2 screenSize, float scale);

// The box of the toast `index` counted from the newest (0) upwards, for a text `textWidth` pixels wide.
UiRect ToastRect(std::size_t index, float textWidth, Vec2 screenSize, float scale);
// Toasts fade out over their last half second.
float ToastAlpha(float age, float lifetime);

}  // namespace platform::sdl
