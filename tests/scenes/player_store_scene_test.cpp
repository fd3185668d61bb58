// The store scene: the purse as stored, and both ways back to the house.
#include "scenes/player_store_scene.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace {

using platform::testing::Harness;

TEST(PlayerStore, ShowsThePurseAndLeadsBackToTheHouseByButtonAndBackKey) {
  Harness h;
  h.prefs().SetInt("GameCoins", 345);
  ASSERT_TRUE(h.LoadScene("PlayerStore"));
  EXPECT_EQ(h.TextOf("Purse"), "345");
  ASSERT_TRUE(h.TapWidget("BackButton"));
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), "GameScene");

  ASSERT_TRUE(h.LoadScene("PlayerStore"));
  h.PressKey("escape");
  EXPECT_EQ(h.ActiveSceneName(), "GameScene");
}

}  // namespace
