// The level flow: the back key's confirmation, paying the run's coins once, and the star rule.
#include <gtest/gtest.h>

#include "minigames/drawline/play_flow.h"
#include "minigames/drawline/progress_store.h"
#include "minigames/drawline/stars_rating.h"
#include "pet/player_prefs_key.h"
#include "tests/minigames/drawline/drawline_fixture.h"

namespace GameDrawLine {
namespace {

using test::DrawLineFixture;

bool Shown(DrawLineFixture& f, const char* name) {
  const platform::GameObject* go = f.h.FindIncludingInactive(name);
  return go && go->activeInHierarchy();
}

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
  f.h.ads().interstitial.SetInterstitialReady(false);
  f.h.ads().video.SetReady("video", false);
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
  EXPECT_EQ(GameDrawLineData::Current_Coin, 0);

  ASSERT_TRUE(f.LoadPlay());
  EXPECT_EQ(f.manager().wantlevel_id, 4) << "the puzzle resumes where it was left";
  LeaveByTheBackKey(f);
  EXPECT_EQ(f.h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(f.h.prefs().GetInt("GameCoins", 0), purse + 3);
}

TEST(DrawLineFlow, StarsFollowSecondsPlusMovesAgainstTheGridSize) {
  struct Case {
    int time, moves;
    StarsNumber stars;
    DialogStarsNumber dialog;
  };
  const Case cases[] = {
      {10, 15, StarsNumber::THREE, DialogStarsNumber::THREE},  // 25 <= 50
      {10, 40, StarsNumber::THREE, DialogStarsNumber::THREE},  // 50, the edge
      {30, 30, StarsNumber::TWO, DialogStarsNumber::TWO},      // 60
      {40, 35, StarsNumber::ONE, DialogStarsNumber::ONE},      // 75, the edge
      {90, 9, StarsNumber::ONE, DialogStarsNumber::ONE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StarsRating::GetLevelStarsRating(c.time, c.moves, 25), c.stars) << c.time + c.moves;
    EXPECT_EQ(StarsRating::GetAwesomeDialogStarsRating(c.time, c.moves, 25), c.dialog) << c.time + c.moves;
  }
}

}  // namespace
}  // namespace GameDrawLine
