// The reward loop in the window, end to end: coins earned in a quiz round, an apple and a cap bought in the
// store, the apple eaten in the kitchen, the cap put on in the bedroom and seen in the living room and the
// yard; then a new run on the same data folder finds the purse, the strength, the pantry and the cap kept.
// The screenshots go to pompom_reward_loop in the temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "minigames/quiz/game_math_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/render/png.h"
#include "platform/sdl/desktop.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/one_app_promo.h"
#include "shell/scene_names.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/shared_window.h"

namespace e2e {
namespace {

using platform::testing::Harness;

class RewardLoopWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_ = SharedDesktop();
    if (!desktop_) GTEST_SKIP() << "no offscreen OpenGL 3.3 window";
    scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  }

  platform::testing::HarnessOptions Options() const {
    platform::testing::HarnessOptions o;
    o.host = desktop_->Host();
    o.dataDir = data_.path();
    return o;
  }

  void Shoot(Harness& h, const std::string& name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pompom_reward_loop";
    std::filesystem::create_directories(dir);
    const platform::Image shot = h.Screenshot();
    ASSERT_EQ(shot.width(), 1280);
    EXPECT_TRUE(platform::SavePng(shot, dir / name));
  }

  // A quiz round of three right answers from the hub, back in the hub with its coins paid.
  void PlayAQuizRound(Harness& h) {
    h.ads().interstitial.SetInterstitialReady(false);
    h.ads().video.SetReady("video", false);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    h.StepSeconds(0.5);
    if (auto* more = h.FindObjectOfType<OneAppPromo>()) more->CloseMore();
    h.StepSeconds(0.5);
    ASSERT_TRUE(h.TapWidget(SceneNames::kGameMath));
    for (int i = 0; i < 200 && h.ActiveSceneName() != SceneNames::kGameMath; ++i) h.Step();
    auto* quiz = h.FindObjectOfType<GameMathController>();
    ASSERT_NE(quiz, nullptr);
    h.StepSeconds(0.3);
    ASSERT_TRUE(h.TapWidget("PlayButton"));
    h.StepSeconds(0.5);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(h.TapWidget("Answer" + std::to_string(quiz->rightButton())));
      h.StepSeconds(0.4);
    }
    for (int i = 0; i < 1000 && quiz->playing(); ++i) h.Step();
    h.Step(2);
    ASSERT_TRUE(h.TapWidget("ResultBackButton"));
    h.Step(3);
    ASSERT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  }

  static bool Shown(Harness& h, const char* name) {
    platform::GameObject* go = h.Find(name);
    return go && go->activeInHierarchy();
  }

  TempFolder data_{"reward_loop"};
  platform::sdl::Desktop* desktop_ = nullptr;
};

TEST_F(RewardLoopWindow, EarnBuyFeedAndWearAndARestartKeepsIt) {
  {
    Harness h(Options());
    h.prefs().SetInt("StrengthValue", 50);
    PlayAQuizRound(h);
    const int earned = PlayerPrefsKey::GetGameCoins();
    ASSERT_EQ(earned, 203) << "200 to start with and 3 for the round";
    h.StepSeconds(1);
    EXPECT_EQ(h.TextOf("Purse"), "203");
    EXPECT_EQ(h.TextOf("StrengthBar"), "47") << "a round costs 3";

    ASSERT_TRUE(h.LoadScene(SceneNames::kPlayerStore));
    ASSERT_TRUE(h.TapWidget("Buy_Apple"));
    ASSERT_TRUE(h.TapWidget("Buy_Cap"));
    ASSERT_TRUE(h.TapWidget("Buy_Crown"));
    h.StepSeconds(1);
    EXPECT_EQ(h.TextOf("Purse"), "63");
    EXPECT_EQ(h.TextOf("StoreMessage"),
              "Crown costs 300 coins; the purse has 63. Earn more in the mini-games!");
    Shoot(h, "store.png");

    ASSERT_TRUE(h.LoadScene(SceneNames::kKitchenRoom));
    h.StepSeconds(4);
    ASSERT_TRUE(h.TapWidget("Feed_Apple"));
    h.StepSeconds(1);
    EXPECT_TRUE(Shown(h, "AppleSnack")) << "the pet eats the apple";
    Shoot(h, "kitchen_eating.png");
    h.StepSeconds(2);
    EXPECT_EQ(h.TextOf("StrengthBar"), "57");
    EXPECT_EQ(h.TextOf("Feed_Apple Label"), "Apple: none");

    ASSERT_TRUE(h.LoadScene(SceneNames::kBedRoom));
    h.StepSeconds(4);
    ASSERT_TRUE(h.TapWidget("Wardrobe"));
    h.Step(2);
    ASSERT_TRUE(h.TapWidget("Wear_Cap"));
    h.Step(2);
    EXPECT_TRUE(Shown(h, "Cap")) << "on at once";
    ASSERT_TRUE(h.TapWidget("WardrobeClose"));
    h.Step(2);

    ASSERT_TRUE(h.LoadScene(SceneNames::kGameScene));
    h.StepSeconds(7);
    EXPECT_TRUE(Shown(h, "Cap"));
    Shoot(h, "living_room_cap.png");
    ASSERT_TRUE(h.LoadScene(SceneNames::kOutDoor));
    h.StepSeconds(4);
    EXPECT_TRUE(Shown(h, "Cap"));
    Shoot(h, "yard_cap.png");
  }

  Harness again(Options());
  EXPECT_EQ(again.prefs().GetInt("GameCoins", -1), 63);
  EXPECT_EQ(again.prefs().GetInt("Owned_Apple", -1), 0);
  EXPECT_EQ(again.prefs().GetInt("Owned_Cap", -1), 1);
  EXPECT_EQ(again.prefs().GetString("Worn_Head"), "Cap");
  ASSERT_TRUE(again.LoadScene(SceneNames::kGameScene));
  again.StepSeconds(7);
  EXPECT_EQ(again.TextOf("Purse"), "63");
  EXPECT_EQ(again.TextOf("StrengthBar"), "57");
  EXPECT_TRUE(Shown(again, "Cap"));
  Shoot(again, "after_restart.png");
}

}  // namespace
}  // namespace e2e
