// Escape acts on the topmost open dialog only: with a dialog of any registered scene open (a panel that lays
// a veil over the rest), Escape closes it and stays in the scene, or leaves the scene where the dialog is the
// scene's last word (a result), and never opens another dialog on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "tests/scenes/scene_walk.h"
#include "tests/scenes/shown_widgets.h"

namespace {

using platform::testing::Harness;

enum class OnEscape { Closes, Leaves, Stays };

struct DialogRule {
  const char* scene;
  const char* dialog;
  OnEscape onEscape;
};

// Every dialog not listed closes on Escape, and the scene stays.
constexpr DialogRule kRules[] = {
    {"GameVeer", "UI Root/VideoOfferPanel", OnEscape::Leaves},
    {"GameVeer", "UI Root/ResultPanel", OnEscape::Leaves},
    {"GameMemory", "UI Root/GameAds", OnEscape::Leaves},
    {"GameMemory", "UI Root/GameOver", OnEscape::Leaves},
    {"GameDrawLine", "UI Root/ResultPanel", OnEscape::Leaves},
    {"GameDrawLine", "UI Root/GameOverPanel", OnEscape::Leaves},
    {"GameDrawLine", "UI Root/AwesomeDialog", OnEscape::Leaves},
    {"GameBreakOut", "UI Root/ResultPanel", OnEscape::Leaves},
    {"GameJump", "UI Root/GameOverPanel", OnEscape::Leaves},
    // A game on its way keeps the key.
    {"Games", "UI Root/LoadingPanel", OnEscape::Stays},
};

OnEscape RuleFor(const std::string& scene, const std::string& dialog) {
  for (const DialogRule& rule : kRules) {
    if (scene == rule.scene && dialog == rule.dialog) return rule.onEscape;
  }
  return OnEscape::Closes;
}

TEST(EscapeKey, ClosesTheOpenDialogOfEverySceneAndOpensNoneOnTop) {
  for (const std::string& scene : screen_checks::RegisteredScenes()) {
    std::vector<std::string> panels;
    {
      Harness h;
      if (!screen_checks::Rest(h, scene)) continue;
      panels = screen_checks::HiddenPanels(h.engine());
    }
    for (const std::string& panel : panels) {
      Harness h;
      // No ad stands between a way out and where it leads.
      h.ads().interstitial.SetInterstitialReady(false);
      h.ads().video.SetReady("video", false);
      ASSERT_TRUE(screen_checks::Rest(h, scene));
      ASSERT_TRUE(screen_checks::OpenPanel(h.engine(), panel));
      h.Step();
      // A screen (a game's board, its start screen) has the scene's own back rule.
      if (screen_checks::ShownDialogs(h.engine()) != std::vector<std::string>{panel}) continue;
      h.PressKey("escape");
      h.Step(2);
      const OnEscape rule = RuleFor(scene, panel);
      const bool left = h.ActiveSceneName() != scene;
      EXPECT_EQ(left, rule == OnEscape::Leaves)
          << scene << " with " << panel << ": Escape led to " << h.ActiveSceneName();
      if (left) continue;
      const std::vector<std::string> open = screen_checks::ShownDialogs(h.engine());
      if (rule == OnEscape::Stays) {
        EXPECT_EQ(open, std::vector<std::string>{panel}) << scene << " with " << panel;
        continue;
      }
      for (const std::string& dialog : open) {
        ADD_FAILURE() << scene << " with " << panel << ": after Escape " << dialog << " is open";
      }
    }
  }
}

}  // namespace
