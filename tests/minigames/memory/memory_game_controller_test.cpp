// The memory game played by tapping its cards: layouts on the table, steps and pay, game over and the
// continue offer, leaving, restarting, the input gates and damaged saves.
#include "minigames/memory/memory_game_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "pet/player_prefs_key.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"
#include "tests/minigames/log_warnings.h"
#include "tests/minigames/memory/memory_table.h"

namespace {

using memory_test::MemoryTable;
using minigames_test::Warnings;
using platform::testing::Harness;

struct Placed {
  std::set<float> xs, ys;
};
Placed Destinations(Harness& h) {
  Placed placed;
  for (const auto& card : h.FindObjectOfType<MemoryGameController>()->cards()) {
    const platform::Vec3 p = card->transform().position();
    placed.xs.insert(std::round(p.x * 100) / 100);
    placed.ys.insert(std::round(p.y * 100) / 100);
  }
  return placed;
}

TEST(GameMemory, DecksGrowEveryThreeDecksAndAreLaidOutInColumns) {
  Harness h;
  MemoryTable table(h);
  MemoryGameController* game = table.Open();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->cards().size(), 4u);
  EXPECT_EQ(game->step, 4);
  EXPECT_EQ(h.TextOf("Steps"), "4");
  Placed first = Destinations(h);
  EXPECT_EQ(first.xs.size(), 2u);
  EXPECT_EQ(first.ys.size(), 2u);
  // Centred on the table.
  EXPECT_NEAR(*first.xs.begin() + *first.xs.rbegin(), 0, 0.15f);

  for (int deck = 0; deck < 3; ++deck) table.SolveDeck();
  table.Settle();
  ASSERT_EQ(game->cards().size(), 6u);
  EXPECT_EQ(game->step, 6);
  Placed fourth = Destinations(h);
  EXPECT_EQ(fourth.xs.size(), 3u);
  EXPECT_EQ(fourth.ys.size(), 2u);

  game->pairCount = 5;
  game->level_add = 1;
  game->RestartGame();
  table.Settle();
  ASSERT_EQ(game->cards().size(), 10u);
  Placed five = Destinations(h);
  EXPECT_EQ(five.xs.size(), 4u);
  EXPECT_EQ(five.ys.size(), 3u);
}

TEST(GameMemory, EveryAttemptCostsAStepAndASolvedDeckPaysAndIsFollowedByANewOne) {
  Harness h;
  MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  table.Attempt(table.Match());
  EXPECT_EQ(game.step, 3);
  EXPECT_FLOAT_EQ(h.FindObjectOfType<platform::UISlider>()->value(), 0.75f);
  const auto lastPair = table.Match();
  table.Attempt(lastPair);
  table.Settle();
  // Two steps left of four: 2 coins and (4 - 2 + 1) x 21 points; the next deck comes at once.
  EXPECT_EQ(game.coin, 2);
  EXPECT_EQ(game.score, 63);
  EXPECT_EQ(h.TextOf("Score"), "63");
  EXPECT_EQ(h.TextOf("Coins"), "2");
  EXPECT_EQ(h.TextOf("BestScore"), "63");
  EXPECT_EQ(h.prefs().GetInt("Memory_Score"), 63);
  EXPECT_EQ(game.step, 4);
  EXPECT_FALSE(game.cards()[0]->Solved);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200) << "coins are paid at game over only";

  // A deck solved on its very last step is followed by a deck, not by game over.
  table.Attempt(table.Mismatch());
  table.Attempt(table.Mismatch());
  EXPECT_EQ(game.step, 2);
  table.SolveDeck();
  table.Settle();
  EXPECT_FALSE(game.is_gameover);
  EXPECT_EQ(game.step, 4);
  EXPECT_EQ(game.coin, 4);
  EXPECT_EQ(game.score, 63 + (4 - 0 + 1) * 21);
}

TEST(GameMemory, ALastStepMismatchEndsTheRunOnceAndAVideoRefillsTheStepsOfTheSameDeck) {
  Harness h;
  MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  table.SolveDeck();
  table.Settle();
  for (int i = 0; i < 4; ++i) table.Attempt(table.Mismatch());
  table.Settle();
  h.StepSeconds(1);
  EXPECT_TRUE(game.is_gameover);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 202);
  EXPECT_TRUE(game.gameads->activeSelf());
  EXPECT_FALSE(game.gamemain->activeSelf());
  EXPECT_FALSE(game.gameover->activeSelf());

  const auto* dealt = game.cards()[0].get();
  h.ads().video.SetReady("rewardedVideo", true);
  h.ads().video.showSeconds = -1;
  ASSERT_TRUE(h.TapWidget("WatchVideoButton"));
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
  h.Step(2);
  EXPECT_TRUE(h.Logged("The ad was successfully shown."));
  EXPECT_FALSE(game.is_gameover);
  EXPECT_EQ(game.step, 4);
  EXPECT_EQ(game.cards()[0].get(), dealt);
  EXPECT_FALSE(game.isDealing);
  EXPECT_TRUE(game.gamemain->activeSelf());

  // The next game over of the run pays its coins again; declining shows the result.
  for (int i = 0; i < 4; ++i) table.Attempt(table.Mismatch());
  h.StepSeconds(1);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 204);
  ASSERT_TRUE(h.TapWidget("NoThanksButton"));
  EXPECT_TRUE(game.gameover->activeSelf());
  EXPECT_EQ(h.TextOf("YouScore"), "63");
  EXPECT_EQ(h.TextOf("YouCoin"), "2");
}

// Which side shows is the sprite drawn on top and the way the card is turned: the back of a dealt card, the
// face of a turned one (half a turn round), the back again once a mismatch has turned back.
TEST(GameMemory, ADealtCardShowsItsBackATurnedOneItsFaceAndAMismatchTurnsBack) {
  Harness h;
  MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  const auto [a, b] = table.Mismatch();
  platform::Transform& card = game.cards()[static_cast<std::size_t>(a)]->transform();
  const auto order = [&](const char* side) {
    return card.Find(side)->gameObject().GetComponent<platform::SpriteRenderer>()->sortingOrder;
  };
  const auto turned = [&] { return std::fmod(card.eulerAngles().y + 360.0f, 360.0f); };
  EXPECT_GT(order("CardBack"), order("CardFront"));
  EXPECT_NEAR(turned(), 0, 0.5f);
  // Every card has a back and a face to draw; the faces of two pairs differ.
  const auto sprite = [&](int of, const char* side) {
    return game.cards()[static_cast<std::size_t>(of)]
        ->transform()
        .Find(side)
        ->gameObject()
        .GetComponent<platform::SpriteRenderer>()
        ->sprite.name;
  };
  EXPECT_FALSE(sprite(a, "CardBack").empty());
  EXPECT_FALSE(sprite(a, "CardFront").empty());
  EXPECT_NE(sprite(a, "CardFront"), sprite(b, "CardFront"));
  table.Tap(a);
  table.Settle();
  EXPECT_GT(order("CardFront"), order("CardBack"));
  EXPECT_NEAR(turned(), 180, 0.5f);
  table.Tap(b);
  table.Settle();
  h.StepSeconds(1);
  EXPECT_GT(order("CardBack"), order("CardFront"));
  EXPECT_NEAR(std::min(turned(), 360 - turned()), 0, 0.5f);
}

// "No thanks" and then "Play again" from the result: a fresh run of the same table that takes taps again.
TEST(GameMemory, PlayAgainAfterTheResultStartsARunThatTakesTaps) {
  Harness h;
  MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  for (int i = 0; i < 4; ++i) table.Attempt(table.Mismatch());
  h.StepSeconds(1);
  ASSERT_TRUE(game.is_gameover);
  ASSERT_TRUE(h.TapWidget("NoThanksButton"));
  ASSERT_TRUE(h.TapWidget("PlayAgainButton"));
  table.Settle();
  EXPECT_FALSE(game.is_gameover);
  EXPECT_TRUE(game.gamemain->activeSelf());
  EXPECT_FALSE(game.gameover->activeSelf());
  EXPECT_EQ(game.step, game.maxstep);
  const auto pair = table.Match();
  table.Attempt(pair);
  EXPECT_TRUE(game.cards()[static_cast<std::size_t>(pair.first)]->Solved);
  EXPECT_EQ(game.step, game.maxstep - 1);
}

TEST(GameMemory, AnUnreadyOrFailedVideoChangesNothing) {
  Harness h;
  MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  for (int i = 0; i < 4; ++i) table.Attempt(table.Mismatch());
  h.StepSeconds(1);
  h.ads().video.SetReady("rewardedVideo", false);
  game.ShowRewardedAd();
  h.Step(2);
  EXPECT_TRUE(game.is_gameover);
  h.ads().video.SetReady("rewardedVideo", true);
  h.ads().video.showSeconds = -1;
  game.ShowRewardedAd();
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Skipped));
  h.Step(2);
  EXPECT_TRUE(h.Logged("The ad was skipped before reaching the end."));
  EXPECT_TRUE(game.is_gameover);
  EXPECT_EQ(game.step, 0);
}

TEST(GameMemory, TheBackKeyMidRunPaysNothingAndLeavesForTheHub) {
  Harness h;
  MemoryTable table(h);
  table.Open();
  table.SolveDeck();
  h.PressKey("escape");
  h.Step(2);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
}

TEST(GameMemory, RestartKeepsTheDeckSizeAndReloadsTheBestScore) {
  Harness h;
  MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  for (int deck = 0; deck < 3; ++deck) table.SolveDeck();
  table.Settle();
  ASSERT_EQ(game.pairCount, 3);
  h.prefs().SetInt("Memory_Score", 999);
  ASSERT_TRUE(h.TapWidget("RestartButton"));
  table.Settle();
  EXPECT_EQ(game.pairCount, 3);
  EXPECT_EQ(game.cards().size(), 6u);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.coin, 0);
  EXPECT_EQ(game.bestscore, 999);
  EXPECT_EQ(h.TextOf("BestScore"), "999");
}

TEST(GameMemory, NoCardTurnsWhileDealingFlippingOrWithTwoUp) {
  Harness h;
  MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  // While a deal runs, taps turn nothing.
  game.RestartGame();
  ASSERT_TRUE(game.isDealing);
  table.Tap(0);
  EXPECT_EQ(game.uncoveredCards, 0);
  table.Settle();

  const auto pair = table.Mismatch();
  const int third = pair.first == 0 && pair.second == 1 ? 2 : (pair.first == 0 ? 1 : 0);
  table.Tap(pair.first);
  // Mid-flip.
  table.Tap(pair.second);
  EXPECT_EQ(game.uncoveredCards, 1);
  table.Settle();
  table.Tap(pair.second);
  h.Step(std::lround(30 / game.uncoverTime) + 2);
  // Both are up and wait to be compared: a third stays down.
  ASSERT_EQ(game.uncoveredCards, 2);
  table.Tap(third);
  EXPECT_FALSE(game.cards()[static_cast<std::size_t>(third)]->Selected);
  for (int i = 0; i < 300 && game.isUncovering; ++i) h.Step();
  EXPECT_EQ(game.uncoveredCards, 0);
  EXPECT_EQ(game.step, 3);
  // Input is open again while the two still turn back: neither of them is picked mid-turn.
  table.Tap(pair.first);
  EXPECT_FALSE(game.cards()[static_cast<std::size_t>(pair.first)]->Selected);
  h.StepSeconds(0.3);
  table.Tap(pair.first);
  EXPECT_TRUE(game.cards()[static_cast<std::size_t>(pair.first)]->Selected);
}

// Fingers on the table: a touch turns the card under it; a turned card tapped again is no pair of itself;
// every card has its own shadow.
class MemoryFingers : public ::testing::Test {
 protected:
  void SetUp() override { game = table.Open(); }
  platform::Vec2 At(int card) const {
    const platform::Camera* camera = platform::Camera::main(h.engine());
    return platform::Vec2(
        camera->WorldToScreenPoint(game->cards()[static_cast<std::size_t>(card)]->transform().position()));
  }
  platform::Vec2 BetweenTheCards() const {
    platform::Vec2 sum{0, 0};
    for (std::size_t i = 0; i < game->cards().size(); ++i) sum += At(static_cast<int>(i));
    return sum / static_cast<float>(game->cards().size());
  }
  // A finger that goes down at `from`, rests, slides to `to` and rests there, then lifts.
  void Slide(platform::Vec2 from, platform::Vec2 to) {
    platform::Touch finger{0, from, {0, 0}, platform::TouchPhase::Began, 1};
    h.SetTouches({&finger, 1});
    finger.phase = platform::TouchPhase::Stationary;
    for (int i = 0; i < 20; ++i) h.SetTouches({&finger, 1});
    finger.position = to;
    finger.phase = platform::TouchPhase::Moved;
    for (int i = 0; i < 20; ++i) h.SetTouches({&finger, 1});
    h.SetTouches({});
  }
  bool Up(int card) const { return game->cards()[static_cast<std::size_t>(card)]->Selected; }

  Harness h;
  MemoryTable table{h};
  MemoryGameController* game = nullptr;
};

TEST_F(MemoryFingers, ATouchTurnsTheCardUnderIt) {
  platform::Touch finger{0, At(1), {0, 0}, platform::TouchPhase::Began, 1};
  h.SetTouches({&finger, 1});
  h.SetTouches({});
  EXPECT_TRUE(Up(1));
  EXPECT_FALSE(Up(0));
}

// A resting finger tries again every other frame, so one that went down between the cards turns the card
// it then slides onto.
TEST_F(MemoryFingers, AFingerSlidOntoACardFromTheTableTurnsIt) {
  Slide(BetweenTheCards(), At(0));
  EXPECT_TRUE(Up(0));
}

TEST_F(MemoryFingers, ATurnedCardTappedAgainIsNoPairOfItselfAndEveryCardHasItsShadow) {
  std::set<std::pair<float, float>> shadows;
  for (const auto& go : h.engine().activeScene().objects()) {
    if (go->name == "CardShadow" && go->activeInHierarchy())
      shadows.insert({go->transform().position().x, go->transform().position().y});
  }
  EXPECT_EQ(shadows.size(), game->cards().size());
  for (const auto& go : h.engine().activeScene().objects()) {
    if (go->name != "CardShadow") continue;
    const platform::Color tint = go->GetComponent<platform::SpriteRenderer>()->color;
    EXPECT_EQ(tint.r + tint.g + tint.b, 0) << "a shadow is dark";
    EXPECT_LT(tint.a, 0.5f) << "and lets the table show through";
  }
  table.Tap(0);
  table.Settle();
  table.Tap(0);
  table.Settle();
  h.StepSeconds(1);
  EXPECT_EQ(game->uncoveredCards, 1);
  EXPECT_FALSE(game->cards()[0]->Solved);
  EXPECT_EQ(game->step, game->maxstep);
}

TEST(GameMemory, DamagedBestScoresReadAsDefaultsAndTooFewFacesCapTheDeck) {
  struct Case {
    const char* name;
    void (*store)(platform::Prefs&);
    int best;
  };
  const Case cases[] = {
      {"text", [](platform::Prefs& p) { p.SetString("Memory_Score", "lots"); }, 0},
      {"negative", [](platform::Prefs& p) { p.SetInt("Memory_Score", -40); }, 0},
      {"float", [](platform::Prefs& p) { p.SetFloat("Memory_Score", 2.5f); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    c.store(h.prefs());
    const int before = Warnings();
    MemoryTable table(h);
    MemoryGameController& game = *table.Open();
    EXPECT_EQ(game.bestscore, c.best);
    EXPECT_EQ(h.TextOf("BestScore"), "0");
    EXPECT_EQ(Warnings(), before + 1);
  }

  Harness h;
  MemoryTable table(h);
  MemoryGameController& game = *table.Open();
  game.spriteCardsFront.resize(1);
  const int before = Warnings();
  game.RestartGame();
  table.Settle();
  EXPECT_EQ(Warnings(), before + 1);
  EXPECT_EQ(game.cards().size(), 2u);
  EXPECT_EQ(game.step, 2);
}

TEST(GameMemory, TheBestScoreSurvivesARestartOfTheGame) {
  const auto dir = std::filesystem::temp_directory_path() / "pompom_memory_best";
  std::filesystem::remove_all(dir);
  {
    Harness h{platform::testing::HarnessOptions{.dataDir = dir}};
    MemoryTable table(h);
    table.Open();
    table.SolveDeck();
  }
  {
    Harness h{platform::testing::HarnessOptions{.dataDir = dir}};
    MemoryTable table(h);
    EXPECT_EQ(table.Open()->bestscore, 63);
    EXPECT_EQ(h.TextOf("BestScore"), "63");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
