// Escape acts on the topmost open dialog only: with a dialog of any registered scene open (a panel that lays
// a veil over the rest), Escape closes it, or leaves the scene where the dialog is the scene's last word (a
// result), and never opens another dialog on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_registry.h"
#include "platform/testing/harness.h"
#include "tests/scenes/shown_widgets.h"

namespace {

using platform::testing::Harness;

constexpr double kRestSeconds = 6;

TEST(EscapeKey, ClosesTheOpenDialogOfEverySceneAndOpensNoneOnTop) {
  const platform::SceneRegistry& scenes = platform::SceneRegistry::Global();
  for (int i = 0; i < scenes.count(); ++i) {
    const std::string scene(scenes.NameAt(i));
    std::vector<std::string> panels;
    {
      Harness h;
      ASSERT_TRUE(h.LoadScene(scene));
      h.StepSeconds(kRestSeconds);
      if (h.ActiveSceneName() != scene) continue;
      panels = screen_checks::HiddenPanels(h.engine());
    }
    for (const std::string& panel : panels) {
      Harness h;
      // No ad stands between a way out and where it leads.
      h.ads().interstitial.SetInterstitialReady(false);
      h.ads().video.SetReady("video", false);
      ASSERT_TRUE(h.LoadScene(scene));
      h.StepSeconds(kRestSeconds);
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
