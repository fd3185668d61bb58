// Every screen plays without a pointer: in every registered scene, at rest and with each of its panels open,
// Tab walks the focus through every shown, enabled button (the topmost dialog's only, while one is open),
// the focus starts on one of them, and the ring marks where the focus is. Tab also reaches what a scene asks
// the player to tap that is no button (the rooms' items, the thrown ball, the memory cards), and the hub's
// offers start on their close button.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "minigames/memory/card_properties.h"
#include "pet/pet_controller.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_focus.h"
#include "props/ball_play.h"
#include "shell/scene_names.h"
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

// Tabs round the screen until every one of `targets` was focused; the paths never reached.
std::set<std::string> UnreachedByTab(Harness& h, std::set<std::string> targets) {
  for (int i = 0; i < 120 && !targets.empty(); ++i) {
    h.PressKey("tab");
    targets.erase(FocusedPath(h));
  }
  return targets;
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
      const platform::GameObject* focused = h.engine().System<platform::UiFocus>().focused();
      const auto* likely = focused ? focused->GetComponent<platform::Focusable>() : nullptr;
      EXPECT_TRUE(buttons.count(start) || (likely && likely->priority > 0))
          << where << ": the focus starts on " << start;
      platform::UiRect ring;
      EXPECT_TRUE(h.engine().System<platform::UiFocus>().RingRect(ring)) << where << ": no ring";
      std::set<std::string> rest = buttons;
      rest.erase(start);
      for (const std::string& button : UnreachedByTab(h, rest)) {
        ADD_FAILURE() << where << ": Tab never reaches " << button;
      }
    }
  }
}

TEST(FocusWalk, TabReachesEveryItemOfEveryRoomTheThrownBallAndEveryMemoryCard) {
  const int tappable = platform::Layers::GetMask({"Item", "ItemGame"});
  for (const std::string& scene : screen_checks::RegisteredScenes()) {
    Harness h;
    if (!screen_checks::Rest(h, scene) || !h.FindObjectOfType<PetController>()) continue;
    std::vector<platform::Collider*> colliders;
    h.engine().activeScene().FindObjectsOfType(colliders);
    std::set<std::string> items;
    for (const platform::Collider* collider : colliders) {
      if (collider->isActiveAndEnabled() && (tappable & (1 << collider->gameObject().layer)))
        items.insert(screen_checks::PathOf(collider->gameObject()));
    }
    for (const std::string& item : UnreachedByTab(h, items))
      ADD_FAILURE() << scene << ": Tab never reaches " << item;

    auto* ball = h.FindObjectOfType<BallPlay>();
    if (!ball) continue;
    // The ring shows before the play starts: the ball takes it on its own.
    h.PressKey("tab");
    h.FindObjectOfType<PetController>()->ClickAniButton("11");
    for (int frame = 0; frame < 300 && !ball->IsFirst; ++frame) h.Step();
    ASSERT_TRUE(ball->IsFirst) << scene;
    h.Step();
    const std::string thrown = screen_checks::PathOf(ball->Ball->gameObject());
    EXPECT_EQ(FocusedPath(h), thrown) << scene << ": the ball out takes the focus";
    h.PressKey("return");
    h.Step();
    EXPECT_TRUE(ball->IsMove) << scene << ": Enter on the ball throws it";
  }
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameMemory));
  h.StepSeconds(2);
  std::vector<CardProperties*> cards;
  h.engine().activeScene().FindObjectsOfType(cards);
  ASSERT_FALSE(cards.empty());
  std::set<std::string> paths;
  for (const CardProperties* card : cards) paths.insert(screen_checks::PathOf(card->gameObject()));
  EXPECT_TRUE(UnreachedByTab(h, paths).empty()) << "memory: Tab misses cards";
}

TEST(FocusWalk, TheHubsOffersStartOnTheirCloseButton) {
  struct Case {
    const char* open;  // empty: the offer shows by itself
    const char* start;
  } cases[] = {{"", "MoreClose"}, {"UI Root/FullScreenMore", "PagerClose"}};
  for (const Case& c : cases) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    h.StepSeconds(1);
    if (*c.open) {
      ASSERT_TRUE(screen_checks::OpenPanel(h.engine(), c.open));
    }
    h.Step();
    h.PressKey("tab");
    const std::string focused = FocusedPath(h);
    EXPECT_NE(focused.find(c.start), std::string::npos) << c.start << ": the focus starts on " << focused;
  }
}

}  // namespace
