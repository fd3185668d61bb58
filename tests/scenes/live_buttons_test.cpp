// No dead buttons: every shown, enabled button of every registered scene, at rest and in each of its panels,
// is reached by a tap at its centre and, tapped in a fresh run, changes something the player can observe
// within 2 s (the scene, a panel, the pet, a stored value, a notice, a sound), against a run left untapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_widget.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_system.h"
#include "tests/scenes/observable_state.h"
#include "tests/scenes/scene_walk.h"
#include "tests/scenes/shown_widgets.h"

namespace {

using platform::Vec2;
using platform::testing::Harness;

constexpr int kWatchFrames = 60;

struct Moment {
  std::string scene;
  // Empty: the scene at rest.
  std::string panel;
  std::string Name() const { return panel.empty() ? scene + " at rest" : scene + " with " + panel; }
};

// A fresh run brought to the moment; false when the scene has moved on by itself (the start-up scenes).
bool Reach(Harness& h, const Moment& m) {
  if (!screen_checks::Rest(h, m.scene)) return false;
  if (!m.panel.empty() && !screen_checks::OpenPanel(h.engine(), m.panel)) return false;
  h.Step();
  return true;
}

struct ShownButton {
  std::string path;
  Vec2 centre;
  platform::UiFamily family;
};

std::vector<ShownButton> EnabledButtons(platform::Engine& engine) {
  std::vector<ShownButton> buttons;
  for (const screen_checks::ShownWidget& w : screen_checks::ShownWidgets(engine)) {
    if (!w.button) continue;
    const auto* toolkit = w.widget->GetComponent<platform::UIButton>();
    const auto* engineUi = w.widget->GetComponent<platform::Button>();
    if ((toolkit && !toolkit->isEnabled()) || (engineUi && !engineUi->IsInteractable())) continue;
    buttons.push_back({w.path, w.rect.center(), w.widget->family()});
  }
  return buttons;
}

// Stands for the scene object now shown: a reload builds it anew, which the player sees start again.
std::int64_t SceneBuild(platform::Engine& engine) {
  std::vector<platform::GameObject*> roots;
  engine.activeScene().GetRootGameObjects(roots);
  return roots.empty() ? 0 : roots.front()->GetInstanceID();
}

// What the player could observe after each frame of a tap at `at` (none: no tap).
std::vector<std::size_t> Watch(Harness& h, const Vec2* at) {
  const std::int64_t build = SceneBuild(h.engine());
  std::vector<std::size_t> seen;
  for (int frame = 0; frame < kWatchFrames; ++frame) {
    if (at && frame == 0) {
      h.PointerDown(*at);
    } else if (at && frame == 1) {
      h.PointerUp(*at);
    } else {
      h.Step();
    }
    const bool rebuilt = SceneBuild(h.engine()) != build;
    seen.push_back(screen_checks::ObservableState(h.engine()) + (rebuilt ? 1 : 0));
  }
  return seen;
}

TEST(LiveButtons, EveryShownButtonIsReachedByATapAndDoesSomethingThePlayerCanSee) {
  for (const std::string& scene : screen_checks::RegisteredScenes()) {
    std::vector<Moment> moments{{scene, {}}};
    {
      Harness h;
      if (!Reach(h, moments[0])) continue;
      for (std::string& panel : screen_checks::HiddenPanels(h.engine()))
        moments.push_back({moments[0].scene, std::move(panel)});
    }
    for (const Moment& moment : moments) {
      std::vector<ShownButton> buttons;
      std::vector<std::size_t> untapped;
      {
        Harness h;
        ASSERT_TRUE(Reach(h, moment)) << moment.Name();
        buttons = EnabledButtons(h.engine());
        untapped = Watch(h, nullptr);
      }
      {
        // The baseline holds only when an untapped run plays the same every time.
        Harness h;
        ASSERT_TRUE(Reach(h, moment));
        ASSERT_EQ(Watch(h, nullptr), untapped) << moment.Name() << " does not play the same twice";
      }
      for (const ShownButton& button : buttons) {
        Harness h;
        ASSERT_TRUE(Reach(h, moment));
        platform::UiSystem& ui = h.engine().System<platform::UiSystem>();
        const platform::RectWidget* hit = ui.Raycast(button.centre, button.family);
        const std::string where = moment.Name() + ": " + button.path;
        if (!hit || screen_checks::PathOf(hit->gameObject()).rfind(button.path, 0) != 0) {
          ADD_FAILURE() << where << " is covered at its centre by "
                        << (hit ? screen_checks::PathOf(hit->gameObject()) : std::string("nothing"));
          continue;
        }
        EXPECT_NE(Watch(h, &button.centre), untapped) << where << " changes nothing a player can see";
      }
    }
  }
}

}  // namespace
