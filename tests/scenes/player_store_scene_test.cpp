// The store scene: the purse as stored, both ways back to the house, and its title clear of the awning.
#include "scenes/player_store_scene.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"

namespace {

using platform::Vec3;
using platform::testing::Harness;

TEST(PlayerStore, TheTitleStandsClearOfTheAwning) {
  Harness h;
  ASSERT_TRUE(h.LoadScene("PlayerStore"));
  const platform::Camera* camera = platform::Camera::main(h.engine());
  const platform::Bounds awning = h.Find("Awning")->GetComponent<platform::Renderer>()->bounds();
  // Starts inside out, so the first corner replaces both ends.
  platform::UiRect seen{platform::Vec2(1e9f), platform::Vec2(-1e9f)};
  // The three bits of the index choose the signs of x, y and z: corner 5 is binary 101, so +x, -y,
  // +z. All eight are projected because any of them can be outermost on screen.
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at =
        awning.center + awning.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec3 s = camera->WorldToScreenPoint(at);
    seen.min = glm::min(seen.min, platform::Vec2(s));
    seen.max = glm::max(seen.max, platform::Vec2(s));
  }
  const auto title = h.engine().System<platform::UiSystem>().ScreenRectOf(
      *h.Find("StoreTitle")->GetComponent<platform::UILabel>());
  // Asserted before use, as the label may have no screen rectangle.
  ASSERT_TRUE(title);
  // The box around all the corners can be larger than the awning's outline, so this is stricter
  // than comparing the drawn shapes.
  EXPECT_TRUE(title->Intersect(seen).empty()) << "the awning shows on screen from y " << seen.min.y << " to "
                                              << seen.max.y << ", the title from " << title->min.y;
}

TEST(PlayerStore, ShowsThePurseAndLeadsBackToTheHouseByButtonAndBackKey) {
  Harness h;
  // The purse is stored before the load, so the scene finds it when it starts.
  h.prefs().SetInt("GameCoins", 345);
  ASSERT_TRUE(h.LoadScene("PlayerStore"));
  EXPECT_EQ(h.TextOf("CoinsLabel"), "345");
  ASSERT_TRUE(h.TapWidget("BackButton"));
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), "GameScene");

  ASSERT_TRUE(h.LoadScene("PlayerStore"));
  // No step follows, unlike after the tap: the scene must have changed by the time PressKey
  // returns.
  h.PressKey("escape");
  EXPECT_EQ(h.ActiveSceneName(), "GameScene");
}

}  // namespace
