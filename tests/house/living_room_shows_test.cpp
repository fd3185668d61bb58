// What the living room's plays and props show: the car ride sits the pet in a car for as long as it rides,
// the shelf lamp, once switched on, lights up a patch of the wall a player sees from across the room, and
// the radio's clock stays inside its dial.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "house/game_scene.h"
#include "pet/pet_controller.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/testing/harness.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// The screen rectangle's larger side, in pixels, that the drawn parts of `object` cover.
float ScreenReach(platform::testing::Harness& h, const platform::GameObject& object) {
  const platform::Camera* camera = platform::Camera::main(h.engine());
  std::vector<platform::Renderer*> renderers;
  object.GetComponentsInChildren(renderers);
  Vec2 lo(1e9f), hi(-1e9f);
  for (const platform::Renderer* r : renderers) {
    const platform::Bounds b = r->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at =
          b.center + b.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      const Vec2 p(camera->WorldToScreenPoint(at));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  return renderers.empty() ? 0 : std::max(hi.x - lo.x, hi.y - lo.y);
}

TEST(LivingRoomShows, TheCarRideSitsThePetInACarForTheRide) {
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  h.StepSeconds(7);
  auto* pet = h.FindObjectOfType<PetController>();
  ASSERT_NE(pet, nullptr);
  pet->ClickAniButton("7");
  h.StepSeconds(1);
  const platform::GameObject* car = h.Find("RideOnCar");
  ASSERT_NE(car, nullptr);
  const Vec3 seat = car->transform().position(), at = pet->transform().position();
  EXPECT_NEAR(seat.x, at.x, 0.05f);
  EXPECT_NEAR(seat.z, at.z, 0.05f);
  h.StepSeconds(3);
  EXPECT_EQ(h.Find("RideOnCar"), nullptr) << "the car stays after the ride";
}

TEST(LivingRoomShows, TheSwitchedOnShelfLampLightsUpMoreThanAFewPixels) {
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  h.StepSeconds(7);
  ASSERT_TRUE(h.TapObject("Socket"));
  h.Step(2);
  const platform::GameObject* glow = h.Find("DeskLampSpot/DeskLamp/Glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->activeInHierarchy());
  // The lamp itself stands about 20 pixels tall in the 720-pixel view.
  EXPECT_GT(ScreenReach(h, *glow), 80);
}

TEST(LivingRoomShows, TheRadiosClockStaysInsideItsDial) {
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  const platform::GameObject* clock = h.Find("Radio/Clock");
  const platform::GameObject* dial = h.Find("Radio/Look/Radio/DialWindow");
  ASSERT_TRUE(clock && dial);
  const platform::Bounds text = clock->GetComponent<platform::Renderer>()->bounds();
  const platform::Bounds window = dial->GetComponent<platform::Renderer>()->bounds();
  EXPECT_GE(text.min().x, window.min().x);
  EXPECT_LE(text.max().x, window.max().x);
  EXPECT_GE(text.min().y, window.min().y);
  EXPECT_LE(text.max().y, window.max().y);
}

}  // namespace
