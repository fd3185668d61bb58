// Escape acts on the topmost open dialog only: with a dialog of any registered scene open (a panel that lays
// a veil over the rest), Escape closes it, or leaves the scene where the dialog is the scene's last word (a
// result), and never opens another dialog on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "tests/scenes/scene_walk.h"
#include "tests/scenes/shown_widgets.h"

namespace {

using platform::testing::Harness;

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
      if (h.ActiveSceneName() != scene) continue;
      for (const std::string& open : screen_checks::ShownDialogs(h.engine())) {
        ADD_FAILURE() << scene << " with " << panel << ": after Escape " << open << " is open";
      }
    }
  }
}

}  // namespace
