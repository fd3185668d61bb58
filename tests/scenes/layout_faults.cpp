// Overlaps, words out of their box, and what the overlay covers.
#include "tests/scenes/layout_faults.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/sdl/overlay_layout.h"
#include "platform/services/services.h"
#include "platform/services/simulated_ads.h"
#include "tests/scenes/shown_widgets.h"
#include "tests/scenes/text_extent.h"

namespace screen_checks {
namespace {

using platform::UiRect;
using platform::Vec2;

// Pixels two boxes may share, or a box may pass an edge by: rounding, not layout.
constexpr float kSlack = 1;

bool Overlap(const UiRect& a, const UiRect& b) {
  const UiRect both = a.Intersect(b);
  return both.max.x - both.min.x > kSlack && both.max.y - both.min.y > kSlack;
}

std::string Describe(const ShownWidget& w) {
  return w.text.empty() ? "button " + w.path : fmt::format("\"{}\" ({})", w.text, w.path);
}

UiRect Union(const UiRect& a, const UiRect& b) {
  if (b.empty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

struct Covered {
  std::string what;
  UiRect rect;
};

// The banner strips and the notices the desktop draws over the game.
std::vector<Covered> Overlay(platform::Engine& engine, Vec2 screen, float scale) {
  std::vector<Covered> covered;
  const platform::SimulatedAdService& ads = engine.System<platform::Services>().simulatedAds().interstitial;
  for (std::size_t i = 0; i < ads.bannerCount(); ++i) {
    const platform::SimulatedAdService::BannerState banner = ads.banner(i);
    if (banner.visible)
      covered.push_back({"the banner", platform::sdl::BannerRect(banner.anchor, banner.size, screen, scale)});
  }
  const auto& toasts = engine.System<platform::Services>().toasts().items();
  for (std::size_t i = 0; i < toasts.size(); ++i) {
    const std::string& text = toasts[toasts.size() - 1 - i].text;
    // Drawn at 20 pixels, shrunk to stay inside the window.
    const float width = std::min(LineWidth(text, 20 * scale), screen.x - 80 * scale);
    covered.push_back({"the notice \"" + text + "\"", platform::sdl::ToastRect(i, width, screen, scale)});
  }
  return covered;
}

}  // namespace

std::vector<std::string> LayoutFaults(platform::Engine& engine) {
  const Vec2 screenSize(static_cast<float>(engine.screen.width), static_cast<float>(engine.screen.height));
  const float scale = screenSize.y / platform::kUiReferenceHeight;
  const UiRect screen{{0, 0}, screenSize};
  const std::vector<ShownWidget> shown = ShownWidgets(engine);
  const std::vector<Covered> overlay = Overlay(engine, screenSize, scale);
  std::vector<std::string> faults;
  // A button takes its whole box; a label or text only where its words are inked (inside its clip), and the
  // plate it sits on.
  std::vector<UiRect> taken(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const ShownWidget& a = shown[i];
    taken[i] = a.rect;
    if (a.text.empty()) continue;
    const UiRect& box = a.laidOut;
    const UiRect ink = InkRect(a.text, static_cast<float>(a.fontSize) * scale, box, a.alignment);
    if (ink.empty()) continue;
    if (ink.min.x < box.min.x - kSlack || ink.min.y < box.min.y - kSlack || ink.max.x > box.max.x + kSlack ||
        ink.max.y > box.max.y + kSlack)
      faults.push_back(fmt::format(
          "{} is inked over {:.0f},{:.0f}-{:.0f},{:.0f}, out of its box {:.0f},{:.0f}-{:.0f},{:.0f}",
          Describe(a), ink.min.x, ink.min.y, ink.max.x, ink.max.y, box.min.x, box.min.y, box.max.x,
          box.max.y));
    if (!a.button) taken[i] = Union(ink.Intersect(a.rect), a.plate);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const ShownWidget& a = shown[i];
    const UiRect& r = a.rect;
    if (r.min.x < -kSlack || r.min.y < -kSlack || r.max.x > screen.max.x + kSlack ||
        r.max.y > screen.max.y + kSlack)
      faults.push_back(Describe(a) + " runs off the screen");
    for (const Covered& c : overlay) {
      if (Overlap(taken[i], c.rect)) faults.push_back(Describe(a) + " is under " + c.what);
    }
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const ShownWidget& b = shown[j];
      if (!Overlap(taken[i], taken[j]) || IsUnder(*a.widget, *b.widget) || IsUnder(*b.widget, *a.widget))
        continue;
      faults.push_back(Describe(a) + " overlaps " + Describe(b));
    }
  }
  return faults;
}

}  // namespace screen_checks
