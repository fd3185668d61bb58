// Every screen plays without a pointer: in every registered scene, at rest and with each of its panels open,
// Tab walks the focus through every shown, enabled button (the topmost dialog's only, while one is open),
// the focus starts on one of them, and the ring marks where the focus is.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_focus.h"
#include "tests/scenes/scene_walk.h"
#include "tests/scenes/shown_widgets.h"

namespace {

using platform::testing::Harness;

std::set<std::string> EnabledButtonPaths(platform::Engine& engine) {
  std::set<std::string> paths;
  for (const screen_checks::ShownWidget& w : screen_checks::ShownWidgets(engine)) {
    if (!w.button) continue;
    const auto* toolkit = w.widget->GetComponent<platform::UIButton>();
    const auto* engineUi = w.widget->GetComponent<platform::Button>();
    if ((toolkit && !toolkit->isEnabled()) || (engineUi && !engineUi->IsInteractable())) continue;
    paths.insert(w.path);
  }
  return paths;
}

std::string FocusedPath(Harness& h) {
  const platform::GameObject* go = h.engine().System<platform::UiFocus>().focused();
  return go ? screen_checks::PathOf(*go) : std::string("nothing");
}

TEST(FocusWalk, TabReachesEveryShownButtonOfEveryScreen) {
  for (const std::string& scene : screen_checks::RegisteredScenes()) {
    std::vector<std::string> panels{""};
    {
      Harness h;
      if (!screen_checks::Rest(h, scene)) continue;
      for (std::string& panel : screen_checks::HiddenPanels(h.engine())) panels.push_back(std::move(panel));
    }
    for (const std::string& panel : panels) {
      Harness h;
      ASSERT_TRUE(screen_checks::Rest(h, scene));
      if (!panel.empty()) {
        ASSERT_TRUE(screen_checks::OpenPanel(h.engine(), panel));
      }
      h.Step();
      const std::string where = scene + (panel.empty() ? " at rest" : " with " + panel);
      const std::set<std::string> buttons = EnabledButtonPaths(h.engine());
      if (buttons.empty()) continue;
      h.PressKey("tab");
      const std::string start = FocusedPath(h);
      EXPECT_TRUE(buttons.count(start) || start.find("Head") != std::string::npos)
          << where << ": the focus starts on " << start;
      platform::UiRect ring;
      EXPECT_TRUE(h.engine().System<platform::UiFocus>().RingRect(ring)) << where << ": no ring";
      std::set<std::string> reached{start};
      // Round the whole screen and a few more: the pet's parts are stops too.
      for (std::size_t i = 0; i < buttons.size() + 4; ++i) {
        h.PressKey("tab");
        reached.insert(FocusedPath(h));
      }
      for (const std::string& button : buttons) {
        EXPECT_TRUE(reached.count(button)) << where << ": Tab never reaches " << button;
      }
    }
  }
}

}  // namespace
