// Drawing banners, toasts and the ad card.
#include "platform/sdl/overlay_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/sdl/overlay_layout.h"
#include "platform/sdl/text_layout.h"
#include "platform/services/services.h"

namespace platform::sdl {

// Draws the ad and notice layer over a finished game picture, as coloured boxes and centred text
// gathered in quads_. Draw reads the services' current state, takes rectangles from the layout
// functions and hands them to Box and Label, which both feed the same batch. Box samples one white
// texel at both corners, so coverage is full across the rectangle and only its colour and radius
// shape it. Depth testing is off, so submission order is the stacking order: banners, toasts, then
// the ad card.
void OverlayPass::Box(const UiRect& rect, Color color, float radius) {
  quads_.Add(Mat4(1), rect.min, rect.max, atlas_.whiteUv(), atlas_.whiteUv(), color, atlas_.texture(),
             TextureMode::Coverage, radius);
}

void OverlayPass::Label(const UiRect& rect, std::string_view text, float size, Color color) {
  DrawText(quads_, atlas_, Mat4(1), text, TextBlock{rect, size, 0, HAlign::Center, VAlign::Middle, true},
           color);
}

// Returns without touching OpenGL state when there is no visible banner, toast or ad. Otherwise
// the depth and blend settings made here remain after the call, so a pass that needs depth must
// enable its test and writes again.
void OverlayPass::Draw(Engine& engine, const Viewport& viewport) {
  Services& services = engine.System<Services>();
  const Vec2 screen(static_cast<float>(viewport.width), static_cast<float>(viewport.height));
  const float scale = screen.y / kUiReferenceHeight;
  const SimulatedAdService& ads = services.simulatedAds().interstitial;
  const ShowingAd ad = services.showingAd();
  const auto& toasts = services.toasts().items();
  bool anyBanner = false;
  for (std::size_t i = 0; i < ads.bannerCount() && !anyBanner; ++i) anyBanner = ads.banner(i).visible;
  if (!anyBanner && toasts.empty() && ad.kind == AdKind::None) return;

  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Maps one unit to one viewport pixel with the origin at the bottom left, the space the layout
  // rectangles are in; Box and Label can therefore use an identity model matrix.
  quads_.SetMatrix(glm::ortho(0.0f, screen.x, 0.0f, screen.y));

  for (std::size_t i = 0; i < ads.bannerCount(); ++i) {
    const SimulatedAdService::BannerState banner = ads.banner(i);
    if (!banner.visible) continue;
    const UiRect r = BannerRect(banner.anchor, banner.size, screen, scale);
    Box(r, Color(0.98f, 0.86f, 0.35f, 0.96f), 0);
    Box(UiRect{Vec2(r.min.x + 6 * scale, r.max.y - 22 * scale),
               Vec2(r.min.x + 40 * scale, r.max.y - 6 * scale)},
        Color(0.2f, 0.2f, 0.2f, 0.9f), 3 * scale);
    Label(UiRect{Vec2(r.min.x + 6 * scale, r.max.y - 22 * scale),
                 Vec2(r.min.x + 40 * scale, r.max.y - 6 * scale)},
          "Ad", 12 * scale, Color::White());
    Label(r, "Simulated banner", 20 * scale, Color(0.25f, 0.2f, 0.1f, 1));
  }

  const float now = engine.time.unscaledTime;
  std::size_t index = 0;
  // Walks from the back of the list so that index 0 is the newest toast, as ToastRect counts them.
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it, ++index) {
    // A long notice (a share with its picture's path) shrinks to stay inside the window.
    float size = 20 * scale;
    const float room = screen.x - 80 * scale;
    // On a screen 1280 wide at scale 1 the room is 1200, so a text 1500 wide at size 20 shrinks to
    // size 16. The box below is measured again with the final size.
    if (const float width = LineWidth(atlas_, it->text, size); width > room) size *= room / width;
    const UiRect r = ToastRect(index, LineWidth(atlas_, it->text, size), screen, scale);
    const float alpha = ToastAlpha(now - it->shownAt, it->lifetime);
    // A radius of half the height gives round ends. The box fades with its text: at alpha 0.5 its
    // own opacity is 0.425.
    Box(r, Color(0.1f, 0.1f, 0.12f, 0.85f * alpha), r.size().y * 0.5f);
    Label(r, it->text, size, Color(1, 1, 1, alpha));
  }

  if (ad.kind != AdKind::None) {
    const AdCardLayout card = LayoutAdCard(ad, screen, scale);
    // Dims the whole viewport, banners and toasts included, so it must come after them and before
    // the card.
    Box(UiRect{Vec2(0), screen}, Color(0, 0, 0, 0.7f), 0);
    Box(card.card, Color(0.16f, 0.2f, 0.36f, 1), 18 * scale);
    const bool promotion = ad.kind == AdKind::CrossPromotion;
    Label(card.title,
          promotion                  ? "More apps"
          : ad.kind == AdKind::Video ? "Rewarded video"
                                     : "Advertisement",
          44 * scale, Color::White());
    Label(card.body,
          promotion ? "A simulated promotion of other apps, one after another."
                    : "A simulated ad. Nothing is sold here.",
          26 * scale, Color(0.85f, 0.88f, 1, 1));
    if (card.countdownText[0]) Label(card.countdown, card.countdownText.data(), 28 * scale, Color::White());
    if (card.hasProgress) {
      const UiRect& track = card.progressTrack;
      Box(track, Color(1, 1, 1, 0.25f), track.size().y * 0.5f);
      UiRect fill = track;
      // A track starting at 100 and 400 wide, at progress 0.25, is filled up to 200. An empty fill
      // is skipped below.
      fill.max.x = track.min.x + track.size().x * card.progress;
      if (!fill.empty()) Box(fill, Color(0.45f, 0.85f, 0.45f, 1), track.size().y * 0.5f);
    }
    Box(card.closeButton, Color(1, 1, 1, 0.92f), card.closeButton.size().x * 0.5f);
    Label(card.closeButton, "\u2715", 34 * scale, Color(0.16f, 0.2f, 0.36f, 1));
  }
  // Submits the gathered quads while the state set above is still in force.
  quads_.Flush();
}

}  // namespace platform::sdl
