// The hopper's controller: lanes and the victory lane, score and level-ups, the death line, swipes, lives
// with the rewarded continue, the end texts and coins, power-ups, game speed and what runs after the end.
#include "minigames/hop/hop_game_controller.h"

#include <gtest/gtest.h>

#include "hop_recorder.h"
#include "minigames/hop/hop_rules.h"
#include "minigames/shared/shown_text.h"
#include "pet/player_prefs_key.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_widget.h"
#include "tests/minigames/log_warnings.h"

namespace {

using GameHop::HopGameController;
using platform::GameObject;
using platform::ShowResult;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;
using platform::testing::Harness;

// Builds the smallest scene the controller can run in: one player whose recorder notes the
// messages sent to him, a camera rig and one kind of lane. A test adjusts the controller's public
// fields, calls Begin to run Start and unpause, then drives the game by messages, touches or
// passing time. Results are read from the fields, the recorder, the saved prefs and the texts on
// the panels. The lane rule is also tested by itself, without a scene.
class HopControllerTest : public ::testing::Test {
 protected:
  HopControllerTest() {
    controllerObject.tag = "GameController";
    game->playerObjects = {playerObject};
    game->cameraObject = rig;
    // With a single kind of lane the ordinary copies share the name "Lane(Clone)", by which LaneXs
    // finds them; they come to lie 1 unit apart.
    game->lanes = {GameHop::Types::Lane{platform::Prefab{"Lane", [](GameObject&) {}}, 1, 1, 0}};
  }
  // Runs Start (the scene opens paused) and lets the game run.
  void Begin(bool running = true) {
    // Start makes its checks in this step, so whatever it looks at, such as the victory set-up,
    // has to be assigned before Begin.
    h.Step();
    if (running) game->Unpause();
  }
  // Where the copies named `name` lie in play (spares wait parked, inactive).
  std::vector<float> LaneXs(const char* name) {
    std::vector<float> xs;
    for (const auto& go : h.engine().activeScene().objects()) {
      // Copies already due for destruction are still in the list and must not count. The result
      // follows the scene's object order, so comparing it with {1, 2, 3} also checks the order of
      // laying.
      if (go->name == name && go->activeSelf() && !go->IsDestroyRequested())
        xs.push_back(go->transform().position().x);
    }
    return xs;
  }
  // The controller's end texts go to children with these names. Passing false for `coins` leaves
  // out TextCoin, as on a victory panel.
  GameObject& Panel(const char* name, bool coins) {
    GameObject& panel = h.engine().CreateGameObject(name);
    for (const char* text : {"TextScore", "TextHighScore", "TextCoin"}) {
      // The string_view compares the characters; two plain char pointers would compare addresses.
      if (!coins && std::string_view(text) == "TextCoin") continue;
      h.engine().CreateGameObject(text, &panel.transform()).AddComponent<platform::UILabel>();
    }
    return panel;
  }
  // The child must exist, as the result of the lookup is dereferenced at once.
  std::string_view Text(GameObject& panel, const char* child) {
    return minigames_shared::ShownText(*minigames_shared::Child(panel, child));
  }
  // Plays a whole touch: down at `from`, held for framesBetween - 1 frames, moved to `to`, lifted.
  // The default of 1 has no held frame.
  void Swipe(Vec2 from, Vec2 to, int framesBetween = 1) {
    Touch t{0, from, {0, 0}, TouchPhase::Began, 1};
    h.SetTouches({&t, 1});
    t.phase = TouchPhase::Stationary;
    for (int i = 1; i < framesBetween; ++i) h.SetTouches({&t, 1});
    t.position = to;
    t.phase = TouchPhase::Moved;
    h.SetTouches({&t, 1});
    t.phase = TouchPhase::Ended;
    h.SetTouches({&t, 1});
    // Clears the lifted finger, so that the next swipe starts with no touch on the screen.
    h.SetTouches({});
  }

  // Declared before the objects because their initialisers use its engine, and for the same reason
  // destroyed after them.
  Harness h;
  GameObject& controllerObject = h.engine().CreateGameObject("GameController");
  HopGameController* game = controllerObject.AddComponent<HopGameController>();
  GameObject& playerObject = h.engine().CreateGameObject("Player");
  hop_test::Recorder* player = playerObject.AddComponent<hop_test::Recorder>();
  GameObject& rig = h.engine().CreateGameObject("CameraRig");
};

// The arguments are whether there is a victory lane, the lanes to victory and the lanes laid so
// far. With 3 to victory, a count of 3 still allows one more, the victory lane itself; at 4 the
// laying stops. Without a victory lane the count does not matter.
TEST(HopRules, TheLaneRuleStopsAfterTheVictoryLane) {
  EXPECT_TRUE(GameHop::LaneRuleAllows(false, 0, 500));
  EXPECT_TRUE(GameHop::LaneRuleAllows(true, 3, 3));
  EXPECT_TRUE(GameHop::LaneRuleAllows(true, 1, 1)) << "a single lane to victory";
  EXPECT_FALSE(GameHop::LaneRuleAllows(true, 3, 4));
  EXPECT_FALSE(GameHop::LaneRuleAllows(true, 0, 0));
}

TEST_F(HopControllerTest, ThreeLanesThenTheVictoryLaneThenNothing) {
  game->victoryLane = platform::Prefab{"Victory", [](GameObject&) {}};
  game->lanesToVictory = 3;
  game->victoryCanvas = Panel("VictoryPanel", false);
  Begin();
  // Ten more frames give surplus lanes the time to show up, if the rule let them through.
  h.Step(10);
  EXPECT_EQ(LaneXs("Lane(Clone)"), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(LaneXs("Victory(Clone)"), (std::vector<float>{4}));
  EXPECT_EQ(game->lanesCreated, 4);
}

// lanesToVictory keeps its default here. The ordinary lanes stay away too, since the rule refuses
// even the first lane when the number is 0.
TEST_F(HopControllerTest, AVictoryLaneWithNoLanesToVictoryLaysNothingAndWarns) {
  game->victoryLane = platform::Prefab{"Victory", [](GameObject&) {}};
  Begin();
  h.Step(5);
  EXPECT_TRUE(LaneXs("Lane(Clone)").empty());
  EXPECT_TRUE(LaneXs("Victory(Clone)").empty());
  EXPECT_TRUE(h.Logged(
      "If you want the victory lane to appear you must set the number of lanes to victory higher than 0"));
}

// A victory set up halfway says what is missing, once; a whole one (even of a single lane) says nothing.
struct VictorySetup {
  bool lane;
  int lanesToVictory;
  bool canvas;
  // Null means that no warning at all is expected.
  const char* warning;
};

// HopControllerTest is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HopVictoryWarnings : public HopControllerTest, public ::testing::WithParamInterface<VictorySetup> {};

TEST_P(HopVictoryWarnings, AHalfSetUpVictoryNamesWhatIsMissing) {
  const VictorySetup& c = GetParam();
  if (c.lane) game->victoryLane = platform::Prefab{"Victory", [](GameObject&) {}};
  game->lanesToVictory = c.lanesToVictory;
  if (c.canvas) game->victoryCanvas = Panel("VictoryPanel", false);
  Begin();
  // The exact count matters: the set-up with 3 lanes to victory but neither lane nor canvas must
  // warn once, about the lane, and not a second time about the canvas.
  EXPECT_EQ(minigames_test::Warnings(), c.warning ? 1 : 0);
  if (c.warning) {
    EXPECT_TRUE(h.Logged(c.warning));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Setups, HopVictoryWarnings,
    ::testing::Values(
        VictorySetup{
            true, 0, true,
            "If you want the victory lane to appear you must set the number of lanes to victory higher "
            "than 0"},
        VictorySetup{
            false, 3, false,
            "You must assign a victory lane which will appear after you passed the number of lanes to "
            "victory"},
        VictorySetup{true, 3, false,
                     "You must set a victory canvas from the scene that will appear when you win the game ( "
                     "similar to how the game over canvas is set )"},
        VictorySetup{true, 1, true, nullptr}, VictorySetup{false, 0, false, nullptr}));

TEST_F(HopControllerTest, EndlessLanesAreLaidAheadOfTheCamera) {
  Begin();
  EXPECT_EQ(game->lanesCreated, 20);
  rig.transform().SetPosition({5, 0, 0});
  // The camera follows the player, so he is moved as well; otherwise the rig would drift back from
  // 5 during the ten frames and change the count.
  playerObject.transform().SetPosition({5, 0, 0});
  h.Step(10);
  // After 20 lanes the next would lie at x 21, 16 units ahead of the rig at 5. Four lanes later it
  // would lie at 25, exactly 20 ahead, which is no longer less than 20, so the laying stops
  // although frames are left.
  EXPECT_EQ(game->lanesCreated, 24) << "one lane a frame while the next lane is less than 20 units ahead";
  EXPECT_FALSE(game->isPaused);
}

TEST_F(HopControllerTest, ScoreLevelsUpOncePerCallAndMultiplies) {
  game->deathLineObject = h.engine().CreateGameObject("DeathLine");
  game->deathLineSpeed = 0.2f;
  game->deathLineSpeedIncrease = 0.3f;
  game->deathLineSpeedMax = 2;
  Begin();
  game->ChangeScore(7);
  EXPECT_EQ(game->score, 7);
  // A level-up takes 5 off the count: 7 - 5 = 2. The speed rises from 0.2 to 0.5, still below the
  // maximum of 2.
  EXPECT_EQ(game->increaseCount, 2);
  EXPECT_FLOAT_EQ(game->deathLineSpeed, 0.5f);
  controllerObject.SendMessage("SetScoreMultiplier", 2.0f);
  game->ChangeScore(7);
  // The multiplier works on the score only: 7 + 2 * 7 = 21. The level count takes the plain 7, so
  // 2 + 7 - 5 = 4.
  EXPECT_EQ(game->score, 21);
  EXPECT_EQ(game->increaseCount, 4);
}

// A step that would reach past the maximum is dropped whole, not cut down to 1.5, while the level
// count is still spent.
TEST_F(HopControllerTest, TheDefaultDeathLineNeverSpeedsUp) {
  game->deathLineObject = h.engine().CreateGameObject("DeathLine");
  Begin();
  game->ChangeScore(5);
  EXPECT_EQ(game->increaseCount, 0) << "levelled up";
  EXPECT_FLOAT_EQ(game->deathLineSpeed, 1) << "1 + 1 is not below 1.5";
}

TEST_F(HopControllerTest, SwipesNeedBothAxesBeyondTheDistanceAndEndInTime) {
  game->swipeControls = true;
  Begin();
  const Vec2 o{400, 300};
  struct Case {
    Vec2 to;
    const char* move;
  };
  // Measured from (400, 300), a move of 11 on both axes counts and one of exactly 10 on either
  // does not. The signs of the two axes together choose the direction: left is -11, +11 and
  // forward is +11, +11. The last two cases go 100 along one axis and 0 along the other, so length
  // alone is not enough.
  const Case cases[] = {
      {{389, 311}, "Move left"},     {{411, 289}, "Move right"}, {{411, 311}, "Move forward"},
      {{389, 289}, "Move backward"}, {{390, 311}, nullptr},      {{389, 310}, nullptr},
      {{410, 289}, nullptr},         {{411, 290}, nullptr},      {{410, 311}, nullptr},
      {{411, 310}, nullptr},         {{390, 289}, nullptr},      {{389, 290}, nullptr},
      {{300, 300}, nullptr},         {{400, 200}, nullptr}};
  for (const Case& c : cases) {
    player->calls.clear();
    Swipe(o, o + (c.to - o));
    if (c.move) {
      EXPECT_EQ(player->calls, (std::vector<std::string>{c.move})) << c.move;
    } else {
      EXPECT_TRUE(player->calls.empty()) << c.to.x << "," << c.to.y;
    }
  }
  player->calls.clear();
  // Ends where the accepted forward swipe ended, so only the 39 held frames can be the reason for
  // its refusal.
  Swipe(o, {411, 311}, 40);
  EXPECT_TRUE(player->calls.empty()) << "longer than the 1 s timeout";
}

TEST_F(HopControllerTest, ADeathWithLivesLeftAndNoVideoEndsTheGame) {
  game->lives = 2;
  // The remaining life can only be used through the rewarded video; with none ready, the death
  // ends the game although lives is still 1.
  h.ads().video.SetReady("rewardedVideo", false);
  Begin();
  controllerObject.SendMessage("ChangeLives", -1.0f);
  h.StepSeconds(0.6);
  EXPECT_EQ(game->lives, 1);
  EXPECT_TRUE(game->isGameOver);
}

class HopContinueTest : public HopControllerTest, public ::testing::WithParamInterface<ShowResult> {};

// A skipped or failed video leaves the player away, but does not end the game either, and the lost
// life is not given back.
TEST_P(HopContinueTest, AFinishedVideoBringsThePlayerBackOtherResultsStall) {
  game->lives = 2;
  Begin();
  h.ads().video.SetReady("rewardedVideo", true);
  // Hidden by the test itself, so that his state at the end tells whether the continue brought him
  // back.
  playerObject.SetActive(false);
  controllerObject.SendMessage("ChangeLives", -1.0f);
  h.Step();
  ASSERT_TRUE(h.ads().Finish(GetParam()));
  // Leaves time for the respawn wait, as the player does not return in the frame the video ends.
  h.StepSeconds(1.5);
  EXPECT_EQ(playerObject.activeSelf(), GetParam() == ShowResult::Finished);
  EXPECT_FALSE(game->isGameOver);
  EXPECT_EQ(game->lives, 1);
  // Each result says its own line and no other's.
  EXPECT_EQ(h.Logged("The ad was skipped before reaching the end."), GetParam() == ShowResult::Skipped);
  EXPECT_EQ(h.Logged("The ad failed to be shown."), GetParam() == ShowResult::Failed);
}

INSTANTIATE_TEST_SUITE_P(Results, HopContinueTest,
                         ::testing::Values(ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed));

TEST_F(HopControllerTest, GameOverPaysTheScoreAndShowsAThirdOfTheHighScore) {
  game->gameOverCanvas = Panel("GameOverPanel", true);
  // The key is the scene's name plus "_HighScore". The stored 20 is above the score of 10, so it
  // stays the high score.
  h.prefs().SetInt(h.engine().ActiveSceneName() + "_HighScore", 20);
  h.prefs().SetInt("GameCoins", 200);
  Begin();
  game->score = 10;
  game->StartCoroutine(game->GameOver(0));
  h.Step();
  // This way of ending pays just the score, 200 + 10. The coin text is worked out apart from the
  // payment: 20 / 3 in whole numbers gives 6.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 210);
  EXPECT_EQ(Text(*game->gameOverCanvas.get(), "TextScore"), "SCORE 10");
  EXPECT_EQ(Text(*game->gameOverCanvas.get(), "TextHighScore"), "HIGH SCORE 20");
  EXPECT_EQ(Text(*game->gameOverCanvas.get(), "TextCoin"), "Coin 6");
}

TEST_F(HopControllerTest, GameOverSetPaysTheScorePlusAThirdAndStoresANewHighScore) {
  game->gameOverCanvas = Panel("GameOverPanel", true);
  game->pauseCanvas = h.engine().CreateGameObject("PausePanel");
  h.prefs().SetInt("GameCoins", 200);
  Begin();
  game->score = 10;
  controllerObject.SendMessage("GameOverSet");
  h.Step();
  // GameOverSet pays more than GameOver does: 200 + 10 + 10 / 3, where the whole-number third is
  // 3. No high score was stored, so 10 becomes the new one.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 213);
  EXPECT_EQ(Text(*game->gameOverCanvas.get(), "TextCoin"), "Coin 3");
  EXPECT_EQ(h.prefs().GetInt(game->HighScoreKey(), 0), 10);
  EXPECT_FALSE(game->pauseCanvas.get()) << "the pause panel is gone for good";
}

TEST_F(HopControllerTest, VictoryStopsThePlayerPaysAndShowsNoCoinText) {
  controllerObject.AddComponent<hop_test::Recorder>();
  // No TextCoin child here, so the victory must get by without it.
  game->victoryCanvas = Panel("VictoryPanel", false);
  h.prefs().SetInt("GameCoins", 0);
  Begin();
  game->score = 4;
  controllerObject.SendMessage("Victory", 1.0f);
  // Just past the 1 s delay that was sent along with the message.
  h.StepSeconds(1.1);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 4);
  EXPECT_EQ(Text(*game->victoryCanvas.get(), "TextScore"), "SCORE 4");
}

TEST_F(HopControllerTest, ARunningPowerupIsRefilledNotRestarted) {
  controllerObject.AddComponent<hop_test::Recorder>();
  GameHop::Types::Powerup boost;
  boost.startFunctionA = "Boost";
  // The second start and end functions are emptied, so that the recorder shows the Boost calls
  // alone.
  boost.startFunctionB.clear();
  boost.endFunctionA = "Boost";
  boost.endParamaterA = 0;
  boost.endFunctionB.clear();
  boost.duration = 1;
  boost.icon = h.engine().CreateGameObject("Icon");
  h.engine()
      .CreateGameObject("FillAmount", &boost.icon.get()->transform())
      .AddComponent<platform::UISprite>();
  // The list holds a copy of boost, but both refer to the same icon object, so the icon can be
  // checked through the local one.
  game->powerups = {boost};
  Begin();
  auto* recorder = controllerObject.GetComponent<hop_test::Recorder>();
  // The argument is the power-up's index in the list.
  controllerObject.SendMessage("ActivatePowerup", 0.0f);
  h.StepSeconds(0.5);
  EXPECT_NEAR(boost.icon.get()
                  ->transform()
                  .Find("FillAmount")
                  ->gameObject()
                  .GetComponent<platform::UISprite>()
                  ->fillAmount(),
              0.5f, 0.05f);
  controllerObject.SendMessage("ActivatePowerup", 0.0f);
  EXPECT_FLOAT_EQ(game->powerups[0].duration, 1);
  // 1.3 s after the first start but 0.8 s after the refill, so it still runs, and no second "Boost
  // 2" was sent. The next 0.4 s carry it past the refilled second, and the end function is called
  // once.
  h.StepSeconds(0.8);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Boost 2"}));
  EXPECT_TRUE(boost.icon.get()->activeSelf());
  h.StepSeconds(0.4);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Boost 2", "Boost 0"}));
  EXPECT_FALSE(boost.icon.get()->activeSelf());
}

TEST_F(HopControllerTest, SetGameSpeedTwiceReturnsThePitch) {
  auto* music = controllerObject.AddComponent<platform::AudioSource>();
  Begin();
  game->SetGameSpeed(1.5f);
  EXPECT_FLOAT_EQ(h.engine().time.timeScale, 1.5f);
  // The pitch does not follow the speed: 1.5 lowers it to 0.5, and the call with 1 below brings it
  // back.
  EXPECT_FLOAT_EQ(music->pitch, 0.5f);
  game->SetGameSpeed(1);
  EXPECT_FLOAT_EQ(music->pitch, 1);
}

TEST_F(HopControllerTest, CameraAndLanesRunOnAfterGameOverAndTheLineOnlyEases) {
  GameObject& line = h.engine().CreateGameObject("DeathLine");
  game->deathLineObject = line;
  Begin();
  game->GameOverSet();
  // Both values are noted after the end of the game, so any growth seen later happened while it
  // was over.
  const int lanes = game->lanesCreated;
  const float target = game->deathLineTargetPosX;
  // Gives the camera somewhere to go; the lanes and the line's target then follow from the
  // camera's advance.
  playerObject.transform().SetPosition({6, 0, 2});
  h.StepSeconds(2);
  EXPECT_GT(rig.transform().position().x, 4);
  EXPECT_GT(game->lanesCreated, lanes);
  EXPECT_GE(game->deathLineTargetPosX, target);
  EXPECT_FLOAT_EQ(game->deathLineTargetPosX, rig.transform().position().x) << "only pulled up to the camera";
  EXPECT_GT(line.transform().position().x, 0);
  h.PressButton("Submit");
  EXPECT_EQ(h.ActiveSceneName(), h.engine().ActiveSceneName());
}

}  // namespace
