// Every registered scene, as it opens, at rest, with each of its panels open and a while after each of its
// buttons was tapped, keeps the layout rules: nothing a player reads or taps overlaps something else, runs
// off the screen or out of its box, or lies under the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "tests/scenes/layout_faults.h"
#include "tests/scenes/scene_walk.h"
#include "tests/scenes/shown_widgets.h"
#include "tests/scenes/text_extent.h"

namespace {

using platform::testing::Harness;
using screen_checks::kRestSeconds;

// Long enough for what a button starts to settle (the house's group swap takes 4 s).
constexpr double kSettleSeconds = 5;

void ExpectNoFaults(Harness& h, const std::string& when) {
  for (const std::string& fault : screen_checks::LayoutFaults(h.engine()))
    ADD_FAILURE() << when << ": " << fault;
}

TEST(ScreenLayout, EveryScenesWidgetsKeepClearOfEachOtherAtRestInEachPanelAndAfterEachButton) {
  if (!screen_checks::TextFontAvailable()) GTEST_SKIP() << "no DejaVu Sans to measure words with";
  for (const std::string& scene : screen_checks::RegisteredScenes()) {
    std::vector<std::string> panels;
    std::vector<std::string> buttons;
    {
      Harness h;
      ASSERT_TRUE(h.LoadScene(scene)) << scene;
      h.StepSeconds(1);
      ExpectNoFaults(h, scene + " opening");
      h.StepSeconds(kRestSeconds - 1);
      if (h.ActiveSceneName() != scene) continue;
      ExpectNoFaults(h, scene + " at rest");
      panels = screen_checks::HiddenPanels(h.engine());
      for (const screen_checks::ShownWidget& w : screen_checks::ShownWidgets(h.engine())) {
        if (w.button) buttons.push_back(w.path);
      }
    }
    for (const std::string& panel : panels) {
      Harness h;
      ASSERT_TRUE(screen_checks::Rest(h, scene));
      ASSERT_TRUE(screen_checks::OpenPanel(h.engine(), panel)) << panel;
      h.Step();
      ExpectNoFaults(h, scene + " with " + panel);
    }
    for (const std::string& button : buttons) {
      Harness h;
      ASSERT_TRUE(screen_checks::Rest(h, scene));
      ASSERT_TRUE(screen_checks::TapShown(h, button)) << button;
      h.StepSeconds(kSettleSeconds);
      if (h.ActiveSceneName() == scene) ExpectNoFaults(h, scene + " after " + button);
    }
  }
}

}  // namespace
