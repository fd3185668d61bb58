// "GameBreakOut" played through the harness: launching, the paddle, the endings and their one payment, the
// failure ad, the exit question, the power-ups, the best score and the ball that slips out of the board.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "minigames/breakout/ball.h"
#include "minigames/breakout/block.h"
#include "minigames/breakout/breakout_game.h"
#include "minigames/breakout/hit_reactions.h"
#include "minigames/breakout/paddle.h"
#include "minigames/breakout/power_ups.h"
#include "pet/mini_game_data.h"
#include "pet/player_prefs_key.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

// The board loaded, with no ad ready unless a test says so.
class BreakOut : public ::testing::Test {
 protected:
  // With both ad kinds off, an ending goes straight to its result. A test may call this again for
  // a fresh board; that also refreshes the manager pointer, which belongs to the scene just
  // replaced.
  void SetUp() override {
    h.ads().interstitial.SetInterstitialReady(false);
    h.ads().video.SetReady("video", false);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameBreakOut));
    manager = h.FindObjectOfType<BreakoutGame>();
    ASSERT_NE(manager, nullptr);
  }

  // A launching tap high on the board, away from the panels.
  void Launch() { h.Tap({640, 520}); }

  // Only marks the bricks as destroyed. The game notices on a later step, so callers must step
  // before checking the state.
  void ClearBoard() {
    std::vector<Block*> blocks;
    h.engine().FindObjectsOfType(blocks);
    for (Block* b : blocks) b->BlockIsDestroyed = true;
  }

  // Removes the balls without counting the loss itself. As with the bricks, the ending comes only
  // once the game steps.
  void LoseBalls() {
    std::vector<Ball*> balls;
    h.engine().FindObjectsOfType(balls);
    for (Ball* b : balls) h.engine().Destroy(b->gameObject());
  }

  // The harness holds the scene, and the manager is a borrowed pointer into it. Any test that
  // loads the scene again must look the manager up anew.
  Harness h;
  BreakoutGame* manager = nullptr;
};

TEST_F(BreakOut, TheBoardHasAWallOfSixtyBricksOfSeveralKindsAndItsBalls) {
  std::vector<Block*> blocks;
  h.engine().FindObjectsOfType(blocks);
  EXPECT_EQ(blocks.size(), 60u);
  int falling = 0;
  // The two bounds below ask for at least one brick that falls and at least one that does not,
  // without fixing the mix.
  for (Block* b : blocks) falling += b->FallDown ? 1 : 0;
  EXPECT_GT(falling, 0);
  EXPECT_LT(falling, 60);
  EXPECT_NE(h.Find("Bottom"), nullptr);
  EXPECT_NE(h.Find("Paddle"), nullptr);
  EXPECT_NE(h.FindObjectOfType<Ball>(), nullptr);
  EXPECT_EQ(manager->currentState(), GameState::NotStarted);
  EXPECT_EQ(h.TextOf("FeedbackText"), manager->GameNotStartedText);
}

TEST_F(BreakOut, SpaceAndEnterLaunchAsATapDoes) {
  for (const char* key : {"space", "return"}) {
    // The first key has already started the game, so the second needs a board that is back in
    // NotStarted.
    SetUp();
    h.Step();
    h.PressKey(key);
    EXPECT_EQ(manager->currentState(), GameState::Playing) << key;
  }
}

TEST_F(BreakOut, ATapLaunchesTheBallWhichBreaksBricksOnThePhysicsBoard) {
  Launch();
  EXPECT_EQ(manager->currentState(), GameState::Playing);
  Ball* ball = h.FindObjectOfType<Ball>();
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->hasBeenLaunched());
  // The body's velocity is read right after the tap, before bricks or walls can change it much;
  // the half unit of slack covers that.
  const float speed = glm::length(ball->GetComponent<platform::Rigidbody>()->velocity());
  EXPECT_NEAR(speed, 25, 0.5f);
  h.StepSeconds(1.5);
  EXPECT_GE(manager->score, 5);
  // Chain scores come in steps of five, so any other remainder means points were added some other
  // way.
  EXPECT_EQ(manager->score % 5, 0);
}

TEST_F(BreakOut, ThePaddleFollowsTheDragAndTheKeysButStaysOnTheBoard) {
  const platform::Transform& paddle = h.Find("Paddle")->transform();
  Launch();
  // The launching tap did not move it; the next drag does.
  EXPECT_EQ(paddle.position().x, 0);
  // The drag ends at the screen's right edge, well past where the paddle may go, so the position
  // checked is the limit itself and not the finger's place.
  h.PointerDown({900, 100});
  h.PointerMove({1279, 100});
  EXPECT_FLOAT_EQ(paddle.position().x, 19.25f);
  h.PointerUp({1279, 100});
  h.engine().time.timeScale = 1;
  // Only the key's press is pushed, with no release, so the key stays held for the two seconds.
  // That is long enough to cross the whole range of 38.5 units, from 19.25 to -19.25.
  platform::Input::Of(h.engine()).Push({platform::InputEvent::Type::KeyDown, {}, 0, "left"});
  h.StepSeconds(2);
  EXPECT_FLOAT_EQ(paddle.position().x, -19.25f);
}

TEST_F(BreakOut, ClearingTheBoardEndsTheGameAndPaysItsCoinsOnce) {
  Launch();
  manager->SetCoin(3);
  ClearBoard();
  h.Step();
  EXPECT_EQ(manager->currentState(), GameState::Completed);
  // The purse starts at 200, so three coins make 203.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 203);
  EXPECT_TRUE(h.Find("ResultPanel")->activeSelf());
  EXPECT_EQ(h.TextOf("ResultCoinsValue"), "3");
  EXPECT_EQ(h.TextOf("FeedbackText"), manager->GameCompletedText);
  // The ending condition still holds in these further steps. A payment made each frame would push
  // the purse past 203.
  h.Step(10);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 203);
}

TEST_F(BreakOut, TheLastBallAndTheLastBrickGoneInOneFrameEndTheGameOnceWithOnePayment) {
  Launch();
  manager->SetCoin(2);
  // Both endings are set up before any step, so the game finds them in the same frame. The loss
  // wins, and the purse is 202; paying for both endings would make it 204.
  ClearBoard();
  LoseBalls();
  h.Step(3);
  EXPECT_EQ(manager->currentState(), GameState::Failed);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 202);
}

TEST_F(BreakOut, ConfirmingTheExitQuestionEndsTheGameAndPaysOnce) {
  Launch();
  manager->SetCoin(4);
  h.PressKey("escape");
  EXPECT_TRUE(h.Find("QuestionPanel")->activeSelf());
  EXPECT_EQ(h.engine().time.timeScale, 0);
  ASSERT_TRUE(h.TapWidget("YesButton"));
  // Leaving by choice counts as Completed, not Failed, and the coins collected so far are paid at
  // this moment, not on the way to the hub.
  EXPECT_EQ(manager->currentState(), GameState::Completed);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 204);
  EXPECT_FALSE(h.Find("QuestionPanel")) << "the question goes with its answer";
  EXPECT_FALSE(h.Find("InGamePanel")) << "the result stands alone";
  // From the result the exit goes to the hub and pays nothing more, stamping no time.
  h.PressKey("escape");
  h.Step(2);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 204);
  EXPECT_EQ(MiniGameData::Game_Start_Time, 0.0f);
}

TEST_F(BreakOut, DecliningTheQuestionWaitsStoppedForTheNextLaunchingTap) {
  Launch();
  ASSERT_TRUE(h.TapWidget("ExitButton"));
  ASSERT_TRUE(h.TapWidget("NoButton"));
  // Declining hides the panel but keeps it in the scene, so the lookup has to include inactive
  // objects.
  EXPECT_FALSE(h.FindIncludingInactive("QuestionPanel")->activeSelf());
  EXPECT_EQ(manager->currentState(), GameState::NotStarted);
  // The answer alone does not restart time. The launch below puts the scale back to 1 together
  // with the state.
  EXPECT_EQ(h.engine().time.timeScale, 0);
  Launch();
  EXPECT_EQ(manager->currentState(), GameState::Playing);
  EXPECT_EQ(h.engine().time.timeScale, 1);
}

// What the labels say through a game: the start's hint goes at the launch, the score follows each brick, a
// lost ball says so, and the result shows the best stored by an earlier game even when this one scored
// nothing.
TEST_F(BreakOut, TheLabelsFollowTheGameFromTheHintToTheResult) {
  EXPECT_EQ(h.TextOf("FeedbackText"), manager->GameNotStartedText);
  Launch();
  EXPECT_EQ(h.TextOf("FeedbackText"), "");
  // This also counts towards the best score, which is why the result further down shows 15 as a
  // new best.
  manager->SetScore(15);
  EXPECT_EQ(h.TextOf("ScoreLabel"), "15");
  manager->SetCoin(2);
  EXPECT_EQ(h.TextOf("CoinLabel"), "2");
  LoseBalls();
  h.Step(2);
  ASSERT_EQ(manager->currentState(), GameState::Failed);
  EXPECT_EQ(h.TextOf("FeedbackText"), manager->GameFailedText);
  EXPECT_EQ(h.TextOf("ResultScoreValue"), "15");
  EXPECT_EQ(h.TextOf("ResultBestValue"), "15") << "a new best";

  // The stored best is raised behind the running game's back. The restarted scene has to read it
  // from the prefs to show 80.
  h.prefs().SetInt("GameBreakBestScore", 80);
  // A scene left standing still (a paused game, a question) does not hold the next one.
  h.engine().time.timeScale = 0;
  manager->Restart();
  h.Step(2);
  EXPECT_EQ(h.engine().time.timeScale, 1);
  // The restart replaced the scene, so the old manager pointer must not be used from here on.
  manager = h.FindObjectOfType<BreakoutGame>();
  h.PressKey("escape");
  EXPECT_TRUE(h.Find("QuestionPanel")) << "the question comes before the first launch too";
  ASSERT_TRUE(h.TapWidget("YesButton"));
  EXPECT_EQ(h.TextOf("ResultScoreValue"), "0");
  EXPECT_EQ(h.TextOf("ResultBestValue"), "80");
}

// Guards the tie: a score that equals the best must be saved as well as one that beats it.
TEST_F(BreakOut, ABestScoreEqualToTheStoredOneIsWrittenAgain) {
  Launch();
  manager->SetScore(10);
  EXPECT_EQ(h.prefs().GetInt("GameBreakBestScore"), 10);
  h.prefs().DeleteKey("GameBreakBestScore");
  // Only the stored key is gone and the score is back at 0. The next call brings the score to 10
  // again, level with the best reached before, and the fallback of -1 below would show a write
  // that never happened.
  manager->score = 0;
  manager->SetScore(10);
  EXPECT_EQ(h.prefs().GetInt("GameBreakBestScore", -1), 10);
  EXPECT_EQ(h.TextOf("BestLabel"), "10");
}

TEST_F(BreakOut, ASecondSlowMotionDuringTheEffectDoesNothing) {
  // The flag is static, shared by every capsule and kept between tests, so one left set would make
  // the first pickup do nothing.
  ChangeSpeed::IsEffectAlreadyInProgress = false;
  platform::GameObject& a = h.engine().CreateGameObject("SlowA");
  auto* first = a.AddComponent<ChangeSpeed>();
  platform::GameObject& b = h.engine().CreateGameObject("SlowB");
  auto* second = b.AddComponent<ChangeSpeed>();
  h.Step();
  first->OnPickup();
  h.StepSeconds(1.0);
  EXPECT_TRUE(ChangeSpeed::IsEffectAlreadyInProgress);
  EXPECT_NEAR(h.engine().time.timeScale, 0.5f, 1e-4f);
  // The second pickup is judged by the coroutine count: a second effect would add a coroutine even
  // if the time scale looked the same at this moment.
  const std::size_t running = h.engine().runningCoroutineCount();
  second->OnPickup();
  EXPECT_EQ(h.engine().runningCoroutineCount(), running);
  // 0.8 s in, 2 s held, 0.4 s out (real seconds): back to 1 after 3.2 s.
  h.StepSeconds(1.5);
  // This is 2.5 s after the pickup, inside the hold that runs from 0.8 to 2.8 s. The next check,
  // at 3.5 s, falls after the end at 3.2 s.
  EXPECT_NEAR(h.engine().time.timeScale, 0.5f, 1e-4f);
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(h.engine().time.timeScale, 1);
  EXPECT_FALSE(ChangeSpeed::IsEffectAlreadyInProgress);
}

// The exit question stops the game and the slow motion with it: the time scale stays 0 while the question is
// up, and the effect runs the rest of its course once play goes on.
TEST_F(BreakOut, TheSlowMotionStandsWhileTheExitQuestionStopsTheGame) {
  Launch();
  platform::GameObject& capsule = h.engine().CreateGameObject("Slow");
  auto* slow = capsule.AddComponent<ChangeSpeed>();
  h.Step();
  slow->OnPickup();
  // Still in the 0.8 s ease-in, so the question interrupts an effect that is under way.
  h.StepSeconds(0.3);
  ASSERT_LT(h.engine().time.timeScale, 1);
  h.PressKey("escape");
  const platform::Transform& ball = h.FindObjectOfType<Ball>()->transform();
  const platform::Vec3 at = ball.position();
  // Five seconds in all, longer than the whole 3.2 s effect. An effect that ran on behind the
  // question would write its own time scale over the 0 during this loop.
  for (int i = 0; i < 10; ++i) {
    h.StepSeconds(0.5);
    ASSERT_EQ(h.engine().time.timeScale, 0) << "after " << 0.5 * (i + 1) << " s";
  }
  EXPECT_EQ(ball.position(), at);
  ASSERT_TRUE(h.TapWidget("NoButton"));
  Launch();
  h.Step();
  EXPECT_LT(h.engine().time.timeScale, 1) << "the slow motion goes on";
  EXPECT_TRUE(ChangeSpeed::IsEffectAlreadyInProgress);
  // A full effect's length is more than what remains, so the scale must be back at 1 wherever the
  // pause caught it.
  h.StepSeconds(3.2);
  EXPECT_FLOAT_EQ(h.engine().time.timeScale, 1);
  EXPECT_FALSE(ChangeSpeed::IsEffectAlreadyInProgress);
}

TEST_F(BreakOut, AWiderPaddleAndAnExtraBallComeFromTheirCapsules) {
  Launch();
  platform::Transform& paddle = h.Find("Paddle")->transform();
  const float width = paddle.localScale().x;
  platform::GameObject& wide = h.engine().CreateGameObject("Wide");
  auto* size = wide.AddComponent<ChangeSize>();
  size->SizeIncrease = {1.5f, 0, 0};
  // The pickup is called directly, without a collision. Two calls add 1.5 each, so the widths add
  // up and the second does not replace the first.
  size->OnPickup();
  size->OnPickup();
  EXPECT_FLOAT_EQ(paddle.localScale().x, width + 3);
  std::vector<Ball*> before;
  h.engine().FindObjectsOfType(before);
  // A capsule of the scene's own kind, caught by the paddle as it falls.
  platform::GameObject& extra = h.engine().CreateGameObject("Extra");
  extra.transform().SetPosition(paddle.position() + platform::Vec3(0, 0, 2));
  auto* powerUp = extra.AddComponent<ExtraBall>();
  powerUp->ball = platform::Prefab{"Ball", [](platform::GameObject& go) {
                                     // The prefab builds its ball on demand. Gravity is off so the
                                     // ball stays on the board, and Ball is added once its
                                     // collider and body are in place.
                                     go.AddComponent<platform::SphereCollider>();
                                     auto* body = go.AddComponent<platform::Rigidbody>();
                                     body->useGravity = false;
                                     go.AddComponent<Ball>();
                                   }};
  powerUp->OnPickup();
  std::vector<Ball*> after;
  h.engine().FindObjectsOfType(after);
  EXPECT_EQ(after.size(), before.size() + 1);
  // The extra ball is in flight at once and needs no launching tap of its own.
  EXPECT_TRUE(after.back()->hasBeenLaunched());
}

TEST_F(BreakOut, ACoinBricksCapsuleFallsOntoThePaddleWhichCatchesIt) {
  platform::Transform& paddle = h.Find("Paddle")->transform();
  const float width = paddle.localScale().x;
  std::vector<DropPowerUpOnHit*> drops;
  h.engine().FindObjectsOfType(drops);
  ASSERT_FALSE(drops.empty());
  // Tries what each brick would drop until one widens the paddle, and destroys the rest so that
  // they cannot reach the paddle too. If no brick drops such a capsule, the lookup below finds
  // nothing and the test fails there.
  for (DropPowerUpOnHit* drop : drops) {
    platform::GameObject& capsule =
        h.engine().Instantiate(drop->effect_obj, paddle.position() + platform::Vec3(0, 0, 3), {1, 0, 0, 0});
    if (capsule.GetComponent<ChangeSize>()) break;
    h.engine().Destroy(capsule);
  }
  h.Step();
  auto* wide = h.FindObjectOfType<ChangeSize>();
  ASSERT_NE(wide, nullptr);
  // 5 units a second: on the paddle within a second, then unseen.
  h.StepSeconds(1);
  // Exactly one widening: a capsule that took effect again while touching the paddle would add
  // more than 1.5.
  EXPECT_FLOAT_EQ(paddle.localScale().x, width + 1.5f);
  // The caught capsule's object is still there with its renderer off, so the pointer can still be
  // used here.
  EXPECT_FALSE(wide->gameObject().GetComponentInChildren<platform::Renderer>()->enabled());
}

TEST_F(BreakOut, ABallThatSlipsOutThroughAWallCountsAsLost) {
  Launch();
  std::vector<Ball*> balls;
  h.engine().FindObjectsOfType(balls);
  ASSERT_FALSE(balls.empty());
  // Every ball is moved far beyond the paddle's reach of 19.25, since a single ball left on the
  // board would keep the game going.
  for (Ball* ball : balls) ball->transform().SetPosition({80, 0.6f, 0});
  h.Step(3);
  EXPECT_EQ(h.FindObjectOfType<Ball>(), nullptr);
  EXPECT_EQ(manager->currentState(), GameState::Failed);
}

// A new player's first minute: the start line says how to keep the ball in play, and a first ball missed is
// not yet the end, as the board starts with two.
TEST_F(BreakOut, TheStartLineSaysHowToPlayAndAMissedFirstBallIsNotTheEnd) {
  const std::optional<std::string> line = h.TextOf("FeedbackText");
  ASSERT_TRUE(line);
  // Only the word that explains the control is checked, so the rest of the line can be reworded
  // freely.
  EXPECT_NE(line->find("drag"), std::string::npos) << *line;
  Launch();
  std::vector<Ball*> balls;
  h.engine().FindObjectsOfType(balls);
  ASSERT_EQ(balls.size(), 2u);
  for (Ball* ball : balls) EXPECT_TRUE(ball->hasBeenLaunched());
  // Destroying one ball leaves the other's pointer usable, so the list gathered before serves for
  // both losses.
  h.engine().Destroy(balls[0]->gameObject());
  h.Step(2);
  EXPECT_EQ(manager->currentState(), GameState::Playing);
  h.engine().Destroy(balls[1]->gameObject());
  h.Step(2);
  EXPECT_EQ(manager->currentState(), GameState::Failed);
}

// Does not use the fixture, whose setup turns the ads off. The count is kept in MiniGameData and
// not in the scene, so it carries on through the three loads.
TEST(BreakOutAds, AFailureShowsTheAdOnlyTheFirstTwoTimesInAProcess) {
  Harness h;
  h.ads().interstitial.SetInterstitialReady(true);
  h.ads().interstitial.closeSeconds = 0.1f;
  for (int game = 0; game < 3; ++game) {
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameBreakOut));
    // Readiness is set again for every game, so the third failure goes without an ad because of
    // the limit and not for want of one.
    h.ads().interstitial.SetInterstitialReady(true);
    h.Tap({640, 520});
    std::vector<Ball*> balls;
    h.engine().FindObjectsOfType(balls);
    for (Ball* b : balls) h.engine().Destroy(b->gameObject());
    h.Step(2);
    EXPECT_EQ(h.FindObjectOfType<BreakoutGame>()->currentState(), GameState::Failed);
    // Leaves the ad, which closes after 0.1 s, time to finish before the next load.
    h.StepSeconds(0.5);
  }
  EXPECT_EQ(h.ads().interstitial.interstitialShows(), 2);
  EXPECT_EQ(MiniGameData::Game_BreakOut_Ads_Num, 2);
}

TEST(BreakOutBadSave, AStoredBestOfTheWrongTypeOrBelowZeroReadsAsZeroWithOneWarning) {
  // The first round stores text where a number belongs, the second a negative number. Both must
  // lead to the same 0.
  for (int bad = 0; bad < 2; ++bad) {
    Harness h;
    if (bad == 0) {
      h.prefs().SetString("GameBreakBestScore", "lots");
    } else {
      h.prefs().SetInt("GameBreakBestScore", -40);
    }
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameBreakOut));
    EXPECT_EQ(h.FindObjectOfType<BreakoutGame>()->best_score, 0);
    EXPECT_EQ(h.TextOf("BestLabel"), "0");
    // Each round has its own harness and expects exactly one warning, so a bad value must be
    // reported, but not once per read.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1u);
  }
}

}  // namespace
