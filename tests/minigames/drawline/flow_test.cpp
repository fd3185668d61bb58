// The level flow: the back key's confirmation and the results it leaves from, nothing under an open dialog
// answering, paying the run's coins once, and the star rule.
#include <gtest/gtest.h>

#include <functional>

#include "minigames/drawline/level_complete_dialog.h"
#include "minigames/drawline/level_timer.h"
#include "minigames/drawline/play_flow.h"
#include "minigames/drawline/progress_store.h"
#include "minigames/drawline/stars_rating.h"
#include "pet/player_prefs_key.h"
#include "platform/input/input.h"
#include "platform/ui/ui_query.h"
#include "tests/minigames/drawline/drawline_fixture.h"

namespace GameDrawLine {
namespace {

using test::DrawLineFixture;

// Walks through the scene by its widgets and the back key, checking which panels show, which scene
// follows and how the run's coins reach the saved GameCoins. Shown searches hidden objects too and
// then asks for activeInHierarchy, so a missing panel, or one under a hidden parent, counts as not
// shown. The star test calls the rating functions directly and needs no scene.
bool Shown(DrawLineFixture& f, const char* name) {
  const platform::GameObject* go = f.h.FindIncludingInactive(name);
  return go && go->activeInHierarchy();
}

// The order matters: the first press opens the confirmation, Yes brings up the result, and only
// the second press leaves. A failed step returns from this helper alone, so callers check the
// scene name afterwards.
void LeaveByTheBackKey(DrawLineFixture& f) {
  f.h.PressKey("escape");
  ASSERT_TRUE(Shown(f, "ExitPanel"));
  ASSERT_TRUE(f.h.TapWidget("YesButton"));
  ASSERT_TRUE(Shown(f, "ResultPanel"));
  f.h.PressKey("escape");
  f.h.Step(2);
}

TEST(DrawLineFlow, TheBackKeyAsksFirstAndNoResumes) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  f.h.PressKey("escape");
  EXPECT_TRUE(Shown(f, "ExitPanel"));
  EXPECT_FALSE(f.manager().is_rune);
  ASSERT_TRUE(f.h.TapWidget("NoButton"));
  EXPECT_FALSE(Shown(f, "ExitPanel"));
  EXPECT_TRUE(f.manager().is_rune);
  EXPECT_EQ(f.h.ActiveSceneName(), SceneNames::kGameDrawLine);
  f.h.PressKey("escape");
  f.h.PressKey("escape");
  EXPECT_FALSE(Shown(f, "ExitPanel")) << "the key closes the question, as No does";
  EXPECT_TRUE(f.manager().is_rune);
}

TEST(DrawLineFlow, ThreeLevelsThenLeavingPaysThreeCoinsOnceAndAnEmptyVisitPaysNothing) {
  DrawLineFixture f;
  // With no ad ready, none can take part in leaving or add to the purse.
  f.h.ads().interstitial.SetInterstitialReady(false);
  f.h.ads().video.SetReady("video", false);
  // Later reads default to 0 instead of 200, so a key that was never saved can't pass for a
  // payment.
  const int purse = f.h.prefs().GetInt("GameCoins", 200);
  ASSERT_TRUE(f.LoadPlay());
  for (int level = 1; level <= 3; ++level) {
    ASSERT_EQ(f.manager().wantlevel_id, level);
    f.SolveCurrentLevel();
    ASSERT_TRUE(f.h.FindIncludingInactive("AwesomeDialog")->activeSelf());
    if (level == 1) {
      // Next goes at once; later levels wait for the dialog to move on by itself.
      ASSERT_TRUE(f.h.TapWidget("NextButton"));
      f.h.Step(3);
    } else {
      f.h.StepSeconds(2);
    }
    ASSERT_EQ(f.h.ActiveSceneName(), SceneNames::kGameDrawLine);
  }
  EXPECT_EQ(f.h.TextOf("Coins"), "3");
  LeaveByTheBackKey(f);
  EXPECT_EQ(f.h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(f.h.prefs().GetInt("GameCoins", 0), purse + 3);
  // Paying empties the run's counter, which is why leaving a second time adds nothing.
  EXPECT_EQ(GameDrawLineData::Current_Coin, 0);

  ASSERT_TRUE(f.LoadPlay());
  EXPECT_EQ(f.manager().wantlevel_id, 4) << "the puzzle resumes where it was left";
  LeaveByTheBackKey(f);
  EXPECT_EQ(f.h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(f.h.prefs().GetInt("GameCoins", 0), purse + 3);
}

// Wherever a result is up (the run's after "Yes", "Time is up!", "Level complete!"), the back key leaves at
// once: no question over it, the run's coins paid, and no level loading after it.
TEST(DrawLineFlow, TheBackKeyOverAnyResultLeavesAtOnce) {
  struct Case {
    const char* name;
    std::function<void(DrawLineFixture&)> reach;
    int coins;
  };
  const Case cases[] = {
      {"the run's result",
       [](DrawLineFixture& f) {
         f.h.PressKey("escape");
         ASSERT_TRUE(f.h.TapWidget("YesButton"));
       },
       0},
      {"time is up", [](DrawLineFixture& f) { f.h.StepSeconds(f.manager().time_count + 2); }, 0},
      {"level complete", [](DrawLineFixture& f) { f.SolveCurrentLevel(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawLineFixture f;
    f.h.ads().interstitial.SetInterstitialReady(false);
    f.h.ads().video.SetReady("video", false);
    const int purse = f.h.prefs().GetInt("GameCoins", 200);
    ASSERT_TRUE(f.LoadPlay());
    c.reach(f);
    f.h.PressKey("escape");
    EXPECT_FALSE(Shown(f, "ExitPanel"));
    f.h.StepSeconds(3);
    EXPECT_EQ(f.h.ActiveSceneName(), SceneNames::kGames);
    EXPECT_EQ(f.h.prefs().GetInt("GameCoins", 0), purse + c.coins);
  }
}

// Level 1 of mission 1 has dots under the question's answers: 16 under "Yes", 18 under "No".
TEST(DrawLineFlow, NothingUnderTheExitQuestionAnswers) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  GameManager& m = f.manager();
  const test::Solution paths = f.SolutionOfCurrentLevel();
  ASSERT_EQ(paths.size(), 4u);
  f.Drag(paths[2]);
  ASSERT_TRUE(f.line(2).completedLine);
  f.h.PressKey("escape");
  const int moves = m.movements;

  for (int pair : {0, 1, 3}) f.Drag(paths[static_cast<std::size_t>(pair)]);
  ASSERT_TRUE(f.h.TapWidget("RestartButton"));
  EXPECT_EQ(m.movements, moves);
  EXPECT_TRUE(m.isRunning) << "not solved under the question";
  EXPECT_FALSE(f.line(0).completedLine);
  EXPECT_TRUE(f.line(2).completedLine) << "the restart beside it does not answer";

  // Its answer presses nothing beneath it, as a tap or as a click within one frame.
  ASSERT_TRUE(f.h.TapWidget("NoButton"));
  EXPECT_EQ(m.movements, moves);
  EXPECT_FALSE(f.cell(18).currentlyUsed);
  f.h.PressKey("escape");
  const platform::Vec2 no = *platform::WidgetScreenCenterOf(*f.h.Find("NoButton"));
  platform::Input& input = platform::Input::Of(f.h.engine());
  input.Push({platform::InputEvent::Type::PointerDown, no, 0, {}});
  input.Push({platform::InputEvent::Type::PointerUp, no, 0, {}});
  f.h.Step(2);
  EXPECT_FALSE(Shown(f, "ExitPanel"));
  EXPECT_EQ(m.movements, moves);
  EXPECT_FALSE(f.cell(18).currentlyUsed);

  for (int pair : {0, 1, 3}) f.Drag(paths[static_cast<std::size_t>(pair)]);
  EXPECT_FALSE(m.isRunning) << "solved once answered";
}

// The seconds that score the level and the countdown stand while the question is open; answered, the
// seconds go on within the second they stood in.
TEST(DrawLineFlow, TheClocksThatScoreStandWhileTheExitQuestionIsOpen) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  GameManager& m = f.manager();
  const auto stepUntilACount = [&f] {
    const int before = LevelTimer::timeInSeconds;
    double waited = 0;
    while (LevelTimer::timeInSeconds == before && waited < 3) {
      f.h.Step();
      waited += 1.0 / 30;
    }
    return waited;
  };
  stepUntilACount();
  f.h.StepSeconds(0.4);
  f.h.PressKey("escape");
  const int seconds = LevelTimer::timeInSeconds;
  const float left = m.current_time;
  f.h.StepSeconds(5);
  EXPECT_EQ(LevelTimer::timeInSeconds, seconds);
  EXPECT_FLOAT_EQ(m.current_time, left);
  ASSERT_TRUE(f.h.TapWidget("NoButton"));
  EXPECT_NEAR(stepUntilACount(), 0.6, 0.1);
  EXPECT_EQ(LevelTimer::timeInSeconds, seconds + 1);
}

// The example's grid size is its cells: on a 5 x 5 level, seconds plus moves up to 50 earn three stars.
TEST(DrawLineFlow, ALevelSolvedWithinTwiceItsCellsInSecondsAndMovesEarnsThreeStars) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  f.h.StepSeconds(12);
  f.SolveCurrentLevel();
  ASSERT_GT(LevelTimer::timeInSeconds + f.manager().movements, 15);
  EXPECT_EQ(f.h.FindObjectOfType<LevelCompleteDialog>()->litStars(), 3);
  MissionData* mission = ProgressStore::FindMissionDataById(1, ProgressStore::instance->filterdMissionsData);
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(mission->FindLevelDataById(1)->starsNumber, StarsNumber::THREE);
}

TEST(DrawLineFlow, StarsFollowSecondsPlusMovesAgainstTheGridSize) {
  struct Case {
    int time, moves;
    StarsNumber stars;
    DialogStarsNumber dialog;
  };
  // For 25 cells, a sum of 50 (2 * 25) still earns three stars, 60 earns two, and 75 (3 * 25) has
  // already dropped to one. A very long time still keeps one star: 90 + 9 = 99.
  const Case cases[] = {
      {10, 15, StarsNumber::THREE, DialogStarsNumber::THREE},  // 25 <= 50
      {10, 40, StarsNumber::THREE, DialogStarsNumber::THREE},  // 50, the edge
      {30, 30, StarsNumber::TWO, DialogStarsNumber::TWO},      // 60
      {40, 35, StarsNumber::ONE, DialogStarsNumber::ONE},      // 75, the edge
      {90, 9, StarsNumber::ONE, DialogStarsNumber::ONE},
  };
  for (const Case& c : cases) {
    // The two ratings return different enum types but must agree on every case.
    EXPECT_EQ(StarsRating::GetLevelStarsRating(c.time, c.moves, 25), c.stars) << c.time + c.moves;
    EXPECT_EQ(StarsRating::GetAwesomeDialogStarsRating(c.time, c.moves, 25), c.dialog) << c.time + c.moves;
  }
}

}  // namespace
}  // namespace GameDrawLine
