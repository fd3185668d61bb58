// Every object a scene asks the player to tap is on screen when it must be tapped: in front of the main
// camera, inside the window, clear of the banner and of any widget that would take the tap. The rooms' pet,
// items and sign at rest; the ball of every room's ball play whenever a tap would throw it; the memory cards
// and the puzzle's cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/memory/card_properties.h"
#include "pet/pet_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/sdl/overlay_layout.h"
#include "platform/services/services.h"
#include "platform/services/simulated_ads.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_system.h"
#include "props/ball_play.h"
#include "shell/scene_names.h"
#include "tests/scenes/scene_walk.h"
#include "tests/scenes/shown_widgets.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::testing::Harness;

// Why the player cannot tap `target` now; empty when they can.
std::string Unreachable(Harness& h, const GameObject& target) {
  platform::Engine& e = h.engine();
  const platform::Camera* camera = platform::Camera::main(e);
  if (!camera) return "no main camera";
  const Vec3 s = camera->WorldToScreenPoint(target.transform().position());
  const Vec2 at(s.x, s.y);
  const Vec2 screen(static_cast<float>(e.screen.width), static_cast<float>(e.screen.height));
  if (s.z <= 0 || at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y)
    return "off the screen at " + std::to_string(at.x) + "," + std::to_string(at.y);
  const platform::SimulatedAdService& ads = e.System<platform::Services>().simulatedAds().interstitial;
  const float scale = screen.y / platform::kUiReferenceHeight;
  for (std::size_t i = 0; i < ads.bannerCount(); ++i) {
    const auto banner = ads.banner(i);
    if (banner.visible && platform::sdl::BannerRect(banner.anchor, banner.size, screen, scale).Contains(at))
      return "under the banner";
  }
  platform::UiSystem& ui = e.System<platform::UiSystem>();
  for (platform::UiFamily family : {platform::UiFamily::Toolkit, platform::UiFamily::Engine}) {
    if (const platform::RectWidget* w = ui.Raycast(at, family))
      return "under " + screen_checks::PathOf(w->gameObject());
  }
  return {};
}

void ExpectReachable(Harness& h, const GameObject& target, const std::string& when) {
  const std::string why = Unreachable(h, target);
  EXPECT_TRUE(why.empty()) << when << ": " << screen_checks::PathOf(target) << " is " << why;
}

TEST(TapTargets, ThePetItsItemsAndTheSignOfEveryRoomAreOnScreenAtRest) {
  const int tappable = platform::Layers::GetMask({"PlayerAni", "Item", "ItemGame"});
  for (const std::string& scene : screen_checks::RegisteredScenes()) {
    Harness h;
    if (!screen_checks::Rest(h, scene) || !h.FindObjectOfType<PetController>()) continue;
    std::vector<platform::Collider*> colliders;
    h.engine().activeScene().FindObjectsOfType(colliders);
    for (const platform::Collider* collider : colliders) {
      if (collider->enabled() && (tappable & (1 << collider->gameObject().layer)))
        ExpectReachable(h, collider->gameObject(), scene);
    }
  }
}

TEST(TapTargets, EveryRoomsBallIsOnScreenWheneverATapWouldThrowIt) {
  for (const std::string& scene : screen_checks::RegisteredScenes()) {
    Harness h;
    if (!screen_checks::Rest(h, scene)) continue;
    auto* ball = h.FindObjectOfType<BallPlay>();
    auto* pet = h.FindObjectOfType<PetController>();
    if (!ball || !pet) continue;
    SCOPED_TRACE(scene);
    pet->ClickAniButton("11");
    for (int frame = 0; frame < 300 && !ball->IsFirst; ++frame) h.Step();
    ASSERT_TRUE(ball->IsFirst) << "the ball is never ready to throw";
    GameObject& thrown = ball->Ball->gameObject();
    ExpectReachable(h, thrown, "ready to throw");
    h.Tap(h.ScreenPointOf(thrown.name));
    ASSERT_TRUE(ball->IsMove) << "a tap on the ball does not throw it";
    // On its way back the ball is thrown again by a tap, until it passes the throw point.
    for (int frame = 0; frame < 600 && ball->IsPlaying(); ++frame) {
      h.Step();
      if (ball->IsBack && thrown.activeInHierarchy() &&
          ball->Ball->position().z >= ball->BallPos->position().z)
        ExpectReachable(h, thrown, "coming back, frame " + std::to_string(frame));
    }
  }
}

TEST(TapTargets, TheMemoryCardsAndThePuzzleCellsAreOnScreen) {
  {
    Harness h;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameMemory));
    h.StepSeconds(1);
    std::vector<CardProperties*> cards;
    h.engine().activeScene().FindObjectsOfType(cards);
    ASSERT_FALSE(cards.empty());
    for (const CardProperties* card : cards) ExpectReachable(h, card->gameObject(), "memory");
  }
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameDrawLine));
  h.StepSeconds(1);
  std::vector<GameObject*> cells;
  h.engine().activeScene().FindGameObjectsWithTag("GridCell", cells);
  ASSERT_FALSE(cells.empty());
  for (const GameObject* cell : cells) ExpectReachable(h, *cell, "puzzle");
}

}  // namespace
