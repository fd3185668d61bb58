// The ad card, banners and toasts: what the close button does, what the countdown says, where strips go.
#include "platform/sdl/overlay_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::sdl {
namespace {

// Checks layout by calling it directly: an ad, banner or toast goes in with the screen size and a
// scale, and rectangles, texts or an alpha come out, with no window or engine involved. Positions
// have y up, so a strip at the bottom starts at y 0.
const Vec2 kScreen(1280, 720);

TEST(OverlayLayout, AdCardCountsDownAndClosesAsItShould) {
  // Shown for 0.2 s out of 3: the 2.8 s left read as "3 s".
  const ShowingAd interstitial{AdKind::Interstitial, {}, 0.2f, 3.0f};
  AdCardLayout card = LayoutAdCard(interstitial, kScreen, 1);
  EXPECT_EQ(std::string(card.countdownText.data()), "Closes in 3 s");
  EXPECT_FALSE(card.hasProgress);
  EXPECT_TRUE(card.card.Contains(card.closeButton.center()));
  EXPECT_GT(card.closeButton.center().x, kScreen.x * 0.8f) << "top right";
  EXPECT_GT(card.closeButton.center().y, kScreen.y * 0.8f);
  EXPECT_EQ(CloseResult(interstitial), ShowResult::Finished);

  // A negative duration means that the ad has no end of its own.
  const ShowingAd waiting{AdKind::Interstitial, {}, 5, -1};
  EXPECT_EQ(LayoutAdCard(waiting, kScreen, 1).countdownText[0], '\0') << "waits to be closed: no countdown";

  const ShowingAd video{AdKind::Video, "rewardedVideo", 0.5f, 2.0f};
  card = LayoutAdCard(video, kScreen, 1);
  EXPECT_TRUE(card.hasProgress);
  // 0.5 s of 2 s is a quarter; the 1.5 s left read as "2 s".
  EXPECT_FLOAT_EQ(card.progress, 0.25f);
  EXPECT_EQ(std::string(card.countdownText.data()), "Reward in 2 s");
  EXPECT_EQ(CloseResult(video), ShowResult::Skipped) << "closed before its end";
  // At 2.5 s the 2 s video is past its end, so closing it now counts as finished.
  EXPECT_EQ(CloseResult(ShowingAd{AdKind::Video, "video", 2.5f, 2.0f}), ShowResult::Finished);
}

TEST(OverlayLayout, BannersSitOnTheirAnchorsAtTheirSize) {
  const UiRect bottom = BannerRect(BannerAnchor::LowerCenter, BannerSize::Banner, kScreen, 1);
  // The banner is 320 wide, so centring leaves (1280 - 320) / 2 = 480 on its left.
  EXPECT_EQ(bottom.min, Vec2(480, 0));
  EXPECT_EQ(bottom.max, Vec2(800, 50));
  const UiRect top = BannerRect(BannerAnchor::UpperRight, BannerSize::Leaderboard, kScreen, 2);
  EXPECT_EQ(top.max, kScreen);
  // Scale 2 doubles 728x90 to 1456x180, and the rectangle still ends exactly in the screen's
  // corner.
  EXPECT_EQ(top.size(), Vec2(1456, 180));
  EXPECT_EQ(BannerRect(BannerAnchor::UpperLeft, BannerSize::SmartBanner, kScreen, 1).size().x, kScreen.x);
}

TEST(OverlayLayout, ToastsStackUpwardsAndFadeAtTheEnd) {
  const UiRect newest = ToastRect(0, 200, kScreen, 1), older = ToastRect(1, 100, kScreen, 1);
  EXPECT_GT(older.min.y, newest.max.y);
  EXPECT_FLOAT_EQ(newest.center().x, 640);
  EXPECT_FLOAT_EQ(ToastAlpha(0.5f, 3), 1);
  // With 0.25 s left of 3 s the toast is half faded; past its end the alpha stays at 0 instead of
  // going negative.
  EXPECT_FLOAT_EQ(ToastAlpha(2.75f, 3), 0.5f);
  EXPECT_FLOAT_EQ(ToastAlpha(3.5f, 3), 0);
}

}  // namespace
}  // namespace platform::sdl
