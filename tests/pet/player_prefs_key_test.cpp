// The purse and strength values, the strength time stamp, and the two pointer-over-UI checks.
#include "pet/player_prefs_key.h"

#include <gtest/gtest.h>

#include <limits>

#include "pet/mini_game_data.h"
#include "platform/core/wall_clock.h"
#include "platform/testing/harness.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_widget.h"

namespace {

using platform::testing::Harness;
using platform::testing::HarnessOptions;

// Checks the stored purse and strength, the values shared by the whole process, and the two
// pointer checks. Harness supplies the preferences store, the clock and the engine that the static
// PlayerPrefsKey calls work on, so one has to exist before them, and a new one stands for a new
// start of the game. The tests with a PointerChecks fixture add one element of each UI family,
// left and right of the screen centre.
TEST(PlayerPrefsKey, AFreshInstallHasTheDefaults) {
  Harness h;
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
  EXPECT_EQ(PlayerPrefsKey::GetStrengthValue(), 100);
  EXPECT_EQ(PlayerPrefsKey::GetStrength(), 100);
  EXPECT_EQ(PlayerPrefsKey::getStrengthTime(), "0");
  // Reading the default of 200 must not write it.
  EXPECT_FALSE(h.prefs().HasKey("GameCoins"));
}

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

TEST(PlayerPrefsKey, PurseNeverGoesBelowZeroAndZeroIsStoredExplicitly) {
  struct Case {
    int add;
    // Each sum starts from the default 200: -250 would give -50 and is stored as 0, while adding 0
    // still writes the 200. The two extreme values show that neither end wraps round.
    int stored;
  } cases[] = {{-250, 0}, {0, 200}, {50, 250}, {-200, 0}, {kMaxInt, kMaxInt}, {kMinInt, 0}};
  for (const Case& c : cases) {
    // A new harness for each case brings the purse back to 200, so the cases don't add up.
    Harness h;
    PlayerPrefsKey::AddGameCoins(c.add);
    EXPECT_TRUE(h.prefs().HasKey("GameCoins")) << c.add;
    EXPECT_EQ(h.prefs().GetInt("GameCoins"), c.stored) << c.add;
  }
}

TEST(PlayerPrefsKey, AFullPurseStaysFullInsteadOfWrapping) {
  Harness h;
  h.prefs().SetInt("GameCoins", kMaxInt - 10);
  PlayerPrefsKey::AddGameCoins(100);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), kMaxInt);
  PlayerPrefsKey::AddGameCoins(-kMaxInt);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
}

TEST(PlayerPrefsKey, StrengthSaturatesAt100OnlyFromAbove) {
  Harness h;
  PlayerPrefsKey::SetStrengthValue(150);
  EXPECT_EQ(PlayerPrefsKey::GetStrengthValue(), 100);
  // There is no lower limit here, unlike the purse: -5 is kept as it is.
  PlayerPrefsKey::SetStrengthValue(-5);
  EXPECT_EQ(PlayerPrefsKey::GetStrengthValue(), -5);
}

TEST(PlayerPrefsKey, StrengthTimeIsTheMonthAndTheSecondOfTheMonth) {
  Harness h;
  // The day counts in full, without taking one off: 1 * 86400 + 23 * 3600 = 169200.
  EXPECT_EQ(PlayerPrefsKey::timeChangeToSecond(1, 23, 0, 0), 169200);
  EXPECT_EQ(PlayerPrefsKey::timeChangeToSecond(2, 0, 0, 0), 172800);
  platform::WallClock::SetSource([] { return platform::LocalDateTime{2026, 3, 3, 10, 0, 5}; });
  PlayerPrefsKey::SetStrengthTime();
  // Month 3, then 3 * 86400 + 10 * 3600 + 5 = 295205.
  EXPECT_EQ(PlayerPrefsKey::getStrengthTime(), "3-295205");
}

TEST(PlayerPrefsKey, PurseSurvivesARestartOnARealStore) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("pompom-purse-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    // The inner scope destroys this harness before the next one opens the same directory, so the
    // 170 (200 - 30) can only come from what was stored there.
    Harness h(HarnessOptions{.dataDir = dir});
    PlayerPrefsKey::AddGameCoins(-30);
  }
  {
    Harness h(HarnessOptions{.dataDir = dir});
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 170);
  }
  std::filesystem::remove_all(dir);
}

TEST(PlayerPrefsKey, ProcessWideValuesStartAfreshWithEachProcess) {
  {
    Harness h;
    PlayerPrefsKey::GameSceneAdsShowNumMax = 8;
    PlayerPrefsKey::IsFirstLoad = false;
    MiniGameData::Game_Start_Time = 4;
  }
  // These are static values that outlive a harness, so creating the next one has to put the
  // defaults back.
  Harness h;
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 2);
  EXPECT_TRUE(PlayerPrefsKey::IsFirstLoad);
  EXPECT_EQ(MiniGameData::Game_Start_Time, 0.0f);
}

class PointerChecks : public ::testing::Test {
 protected:
  Harness h;
  // Bound from h, so h must stay declared above it.
  platform::Engine& e = h.engine();
  void SetUp() override {
    platform::GameObject& root = e.CreateGameObject("UI Root");
    root.AddComponent<platform::UIRoot>();
    e.CreateGameObject("Camera", &root.transform()).AddComponent<platform::UICamera>();
    auto* toolkit = e.CreateGameObject("Widget", &root.transform()).AddComponent<platform::UISprite>();
    // With the screen centre at (640, 360), this 100 px square lies around (340, 360) and the
    // canvas element around (940, 360), so no point is over both.
    toolkit->rect.SetAnchored({0.5f, 0.5f}, {100, 100}, {-300, 0});
    toolkit->raycastTarget = true;
    platform::GameObject& canvas = e.CreateGameObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    e.CreateGameObject("EventSystem").AddComponent<platform::EventSystem>();
    auto* element = e.CreateGameObject("Element", &canvas.transform()).AddComponent<platform::UiImage>();
    element->rect.SetAnchored({0.5f, 0.5f}, {100, 100}, {300, 0});
  }
};

TEST_F(PointerChecks, ToolkitAndEngineUiChecksEachSeeTheirOwnFamily) {
  // Gets past the first half second, when IsMouseOveUGUI is true wherever the pointer is and the
  // EXPECT_FALSE below would fail.
  h.StepSeconds(1.0);
  h.PointerMove({640 - 300, 360});
  EXPECT_TRUE(PlayerPrefsKey::IsMouseOverUI());
  EXPECT_FALSE(PlayerPrefsKey::IsMouseOveUGUI());
  h.PointerMove({640 + 300, 360});
  EXPECT_FALSE(PlayerPrefsKey::IsMouseOverUI());
  EXPECT_TRUE(PlayerPrefsKey::IsMouseOveUGUI());
}

TEST_F(PointerChecks, TapsAreIgnoredForHalfASecondAfterTheCrossPromotionMovedOn) {
  // A point over neither element, so a true result can only come from the time rule.
  h.PointerMove({640, 100});
  EXPECT_TRUE(PlayerPrefsKey::IsMouseOveUGUI()) << "the first 0.5 s of the game clock, MoreCloseTime 0";
  h.StepSeconds(1.0);
  EXPECT_FALSE(PlayerPrefsKey::IsMouseOveUGUI());
  PlayerPrefsKey::MoreCloseTime = e.time.time;
  EXPECT_TRUE(PlayerPrefsKey::IsMouseOveUGUI());
  // The limit itself is already outside the wait: at a difference of exactly 0.5 the pointer's
  // real position counts again.
  PlayerPrefsKey::MoreCloseTime = e.time.time - 0.5f;
  EXPECT_FALSE(PlayerPrefsKey::IsMouseOveUGUI()) << "exactly 0.5 s later";
}

}  // namespace
