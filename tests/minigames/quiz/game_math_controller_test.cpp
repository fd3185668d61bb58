// The quiz played through its scene: answering, the double-tap rule, the best score, game over and its pay,
// leaving, the number keys, the mute switch and damaged saves.
#include "minigames/quiz/game_math_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "pet/mini_game_data.h"
#include "pet/player_prefs_key.h"
#include "platform/audio/audio_listener.h"
#include "platform/testing/harness.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "shell/scene_names.h"
#include "tests/minigames/log_warnings.h"

namespace {

using minigames_test::Warnings;
using platform::testing::Harness;

GameMathController* Start(Harness& h) {
  // Loads the scene and taps through its menu, so a test begins with the game running. The result
  // is null when the scene does not load or holds no controller. The pointer is not owned, and the
  // harness has to outlive it. Saved values a test needs must be stored before this call.
  if (!h.LoadScene(SceneNames::kGameMath)) return nullptr;
  auto* quiz = h.FindObjectOfType<GameMathController>();
  if (!quiz) return nullptr;
  h.StepSeconds(0.5);
  h.TapWidget("PlayButton");
  h.StepSeconds(0.5);
  return quiz;
}

// The way to the hub then comes at once.
void NoAdsReady(Harness& h) {
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
}

float Bar(Harness& h) {
  // The slider is found by its type alone, not by name. Its value runs from 0 for an empty bar to
  // 1 for a full one.
  return h.FindObjectOfType<platform::Slider>()->value();
}

TEST(GameMath, RightAnswersScoreAndStoreTheBestAtEachOneThatReachesIt) {
  Harness h;
  // A stored best of 20 lets three answers of 10 points pass below it, meet it and beat it: the
  // stored value stays 20, 20 and then becomes 30.
  h.prefs().SetInt("bestScore", 20);
  GameMathController& quiz = *Start(h);
  ASSERT_TRUE(quiz.playing());
  EXPECT_EQ(h.TextOf("BestScoreValue"), "20");
  for (int i = 1; i <= 3; ++i) {
    const float before = Bar(h);
    ASSERT_TRUE(h.TapWidget("Answer" + std::to_string(quiz.rightButton())));
    EXPECT_EQ(quiz.scoreNow(), 10 * i);
    EXPECT_EQ(quiz.coinNow(), i);
    // A right answer at level one refills 0.17 of the bar, cut off at full. The tolerance of 0.01
    // equals a tenth of a second of draining, since a full bar lasts ten seconds.
    EXPECT_NEAR(Bar(h), std::min(1.0f, before + 0.17f), 0.01f);
    EXPECT_EQ(h.prefs().GetInt("bestScore"), std::max(20, 10 * i));
    // The wait outlasts the fifth of a second in which another answer counts as wrong. Without it
    // the next right answer would not score.
    h.StepSeconds(0.3);
  }
  EXPECT_EQ(h.TextOf("ScoreValue"), "30");
  EXPECT_EQ(h.TextOf("BestScoreValue"), "30");
  EXPECT_EQ(h.TextOf("ResultHigthScoreValue"), "30");
}

TEST(GameMath, ASecondTapWithinAFifthOfASecondIsWrong) {
  Harness h;
  GameMathController& quiz = *Start(h);
  const int right = quiz.rightButton();
  // The answers are given by direct calls with no step between them, so no game time passes and
  // the second falls inside the double-tap window.
  quiz.CheckAnswer(right);
  EXPECT_EQ(quiz.scoreNow(), 10);
  const float bar = Bar(h);
  const auto before = quiz.question().answers;
  // The right button is asked for again, because the first answer may have moved it. This answer
  // is therefore right in content, and only its timing makes it wrong.
  quiz.CheckAnswer(quiz.rightButton());
  EXPECT_EQ(quiz.scoreNow(), 10);
  // A wrong answer takes 0.075 off the bar. The tolerance can be this tight because no frame runs
  // between the two readings to drain it.
  EXPECT_NEAR(Bar(h), bar - 0.075f, 1e-4f);
  EXPECT_EQ(quiz.question().answers, before) << "a wrong answer keeps the question";
}

TEST(GameMath, NumberKeysAnswerAsTheButtonsDo) {
  Harness h;
  GameMathController& quiz = *Start(h);
  // Keys 1 to 4 stand for buttons 0 to 3, hence the added one.
  h.PressKey(std::to_string(quiz.rightButton() + 1));
  EXPECT_EQ(quiz.scoreNow(), 10);
  h.StepSeconds(0.3);
  // Picks the button after the right one, wrapping round, and turns it into its key. With the
  // right answer on button 3, (3 + 1) % 4 + 1 gives key 1, which is button 0.
  h.PressKey(std::to_string((quiz.rightButton() + 1) % 4 + 1));
  EXPECT_EQ(quiz.scoreNow(), 10);
}

// The worked answer of the question on the board ("12\u00F73"), as a player reads it.
std::string Worked(const std::string& shown) {
  const std::size_t signAt = shown.find_first_not_of("0123456789");
  const std::size_t bAt = shown.find_first_of("0123456789", signAt);
  const int a = std::stoi(shown.substr(0, signAt)), b = std::stoi(shown.substr(bAt));
  const std::string sign = shown.substr(signAt, bAt - signAt);
  // Any sign other than the first three is taken as division. Integer division loses nothing, as
  // the quiz asks only for whole quotients.
  const int r = sign == "+" ? a + b : sign == "-" ? a - b : sign == "\u00D7" ? a * b : a / b;
  return std::to_string(r);
}

// The one button that shows `answer`, or -1 (none or several).
int ButtonShowing(Harness& h, const std::string& answer) {
  int found = -1;
  for (int i = 0; i < 4; ++i) {
    if (h.TextOf("Answer" + std::to_string(i) + " Text") != answer) continue;
    // A second match makes the board ambiguous to a reader, so it counts as a failure just like no
    // match.
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

// Played by reading the board: the question shown, its answer on one of the buttons (longer numbers written
// smaller), clicked or keyed; the result then shows the best stored before when this game did not beat it.
TEST(GameMath, ReadingTheBoardAndPickingTheButtonThatShowsTheAnswerScores) {
  Harness h;
  // Set far above what this game is meant to reach, so that the result window has to show the
  // stored best and not the new score.
  h.prefs().SetInt("bestScore", 5000);
  GameMathController& quiz = *Start(h);
  bool keyOne = false;
  // The starting values lie at the far ends, so the first text of each kind replaces them. If no
  // one-digit answer ever appeared, 0 would stay and the size comparison at the end would fail.
  int oneDigitFont = 0, longerFont = 1000;
  // Plays at least 12 questions, then goes on until a right answer on the first button has been
  // given by key, with 40 as the limit. The right button is random, so a fixed small count could
  // miss key 1.
  for (int i = 0; i < 40 && (i < 12 || !keyOne); ++i) {
    const std::optional<std::string> shown = h.TextOf("Expression");
    ASSERT_TRUE(shown && !shown->empty());
    const int button = ButtonShowing(h, Worked(*shown));
    ASSERT_GE(button, 0) << *shown << " has its answer on no button or on several";
    for (int b = 0; b < 4; ++b) {
      const auto* text = h.Find("Answer" + std::to_string(b) + " Text")->GetComponent<platform::Text>();
      if (text->text.size() == 1) {
        oneDigitFont = std::max(oneDigitFont, text->fontSize);
      } else {
        longerFont = std::min(longerFont, text->fontSize);
      }
    }
    const int before = quiz.scoreNow();
    // The first six answers are tapped and the later ones keyed, so both ways of answering are
    // tried on the same board.
    if (i < 6) {
      ASSERT_TRUE(h.TapWidget("Answer" + std::to_string(button)));
    } else {
      h.PressKey(std::to_string(button + 1));
      keyOne = keyOne || button == 0;
    }
    EXPECT_GT(quiz.scoreNow(), before) << *shown;
    h.StepSeconds(0.3);
  }
  EXPECT_TRUE(keyOne);
  // Twelve right answers at no less than 10 points each make 120.
  EXPECT_GE(quiz.scoreNow(), 120);
  EXPECT_GT(oneDigitFont, longerFont) << "longer answers are written smaller";
  h.StepSeconds(12);
  ASSERT_TRUE(h.Find("FailWindow"));
  EXPECT_EQ(h.TextOf("ResultHigthScoreValue"), "5000");
}

TEST(GameMath, TheLevelRisesAtItsThreshold) {
  Harness h;
  GameMathController& quiz = *Start(h);
  // Five answers of 10 points bring the score to exactly 50, the threshold of level one, so
  // reaching it is enough to rise and passing it is not needed.
  for (int i = 0; i < 5; ++i) {
    quiz.CheckAnswer(quiz.rightButton());
    h.StepSeconds(0.3);
  }
  EXPECT_EQ(quiz.scoreNow(), 50);
  EXPECT_EQ(quiz.currentLevelValue(), 2);
}

TEST(GameMath, AnEmptyBarEndsTheGameAndPaysItsCoinsOnceAndLeavingPaysNothingMore) {
  Harness h;
  GameMathController& quiz = *Start(h);
  for (int i = 0; i < 3; ++i) {
    quiz.CheckAnswer(quiz.rightButton());
    h.StepSeconds(0.3);
  }
  // Longer than the ten seconds a full bar lasts, so the game ends by itself whatever the refills
  // have left in the bar.
  h.StepSeconds(12);
  EXPECT_FALSE(quiz.playing());
  EXPECT_TRUE(h.Find("FailWindow"));
  EXPECT_EQ(h.TextOf("ResultCoinValue"), "3");
  EXPECT_EQ(h.TextOf("ResultScoreValue"), "30");
  // A new save holds 200 coins, and the three right answers add one each.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 203);
  h.StepSeconds(1);
  // With no ad ready the hub loads directly, so the three steps after the key are enough to see
  // the scene change.
  NoAdsReady(h);
  h.PressKey("escape");
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  // Checked again after leaving, since a second payment on the way out would show 206.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 203);
}

// The menu comes alone; a game from it after a result starts afresh (a full bar, no score, no coins, level
// one), and a bar left alone empties in ten seconds.
TEST(GameMath, AGameFromTheMenuAfterAResultStartsAfreshAndItsBarLastsTenSeconds) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameMath));
  auto& quiz = *h.FindObjectOfType<GameMathController>();
  h.StepSeconds(0.5);
  EXPECT_TRUE(h.Find("MenuWindow"));
  EXPECT_FALSE(h.Find("FailWindow"));
  EXPECT_FALSE(h.Find("GameWindow"));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  // Six right answers take the score past the first threshold of 50, so score, coins and level all
  // differ from their starting values. Otherwise the checks for a fresh game would prove nothing.
  for (int i = 0; i < 6; ++i) {
    quiz.CheckAnswer(quiz.rightButton());
    h.StepSeconds(0.3);
  }
  ASSERT_GT(quiz.currentLevelValue(), 1);
  h.StepSeconds(12);
  ASSERT_TRUE(h.Find("FailWindow"));
  ASSERT_TRUE(h.TapWidget("MenuButton"));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  EXPECT_NEAR(Bar(h), 1, 0.01f);
  EXPECT_EQ(h.TextOf("ScoreValue"), "0");
  EXPECT_EQ(h.TextOf("CoinValue"), "0");
  EXPECT_EQ(quiz.currentLevelValue(), 1);
  // The two waits bracket the ten seconds: the game still runs at 9.7 and is over by 10.2.
  h.StepSeconds(9.7);
  EXPECT_TRUE(quiz.playing());
  h.StepSeconds(0.5);
  EXPECT_FALSE(quiz.playing());
}

TEST(GameMath, TheBackKeyAsksFirstAndYesEndsTheGame) {
  Harness h;
  GameMathController& quiz = *Start(h);
  quiz.CheckAnswer(quiz.rightButton());
  h.PressKey("escape");
  // A game waiting on the exit question counts as not playing, although it has not ended and can
  // resume.
  EXPECT_FALSE(quiz.playing());
  EXPECT_TRUE(h.Find("IsExitWindow"));
  const float bar = Bar(h);
  h.StepSeconds(1);
  // A running bar would lose about a tenth in this second, so an equal reading shows that the
  // drain has stopped.
  EXPECT_FLOAT_EQ(Bar(h), bar) << "paused";
  ASSERT_TRUE(h.TapWidget("NoButton"));
  EXPECT_TRUE(quiz.playing());
  EXPECT_FALSE(h.Find("IsExitWindow")) << "the question goes with its answer";
  // The first press opens the question again and the second closes it.
  h.PressKey("escape");
  h.PressKey("escape");
  EXPECT_FALSE(h.Find("IsExitWindow")) << "the key closes the question, as No does";
  EXPECT_TRUE(quiz.playing());
  h.PressKey("escape");
  ASSERT_TRUE(h.TapWidget("YesButton"));
  EXPECT_TRUE(h.Find("FailWindow"));
  EXPECT_FALSE(h.Find("IsExitWindow"));
  EXPECT_FALSE(h.Find("GameWindow")) << "the result stands alone";
  // Ending by choice pays like an empty bar: the 200 coins of a new save plus one for the single
  // right answer.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 201);
  ASSERT_TRUE(h.TapWidget("MenuButton"));
  EXPECT_TRUE(h.Find("MenuWindow"));
  EXPECT_FALSE(h.Find("FailWindow"));
}

TEST(GameMath, LeavingFromTheMenuPaysNothingAndStampsTheClock) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameMath));
  h.StepSeconds(0.5);
  NoAdsReady(h);
  // Read before the tap, so the stamp has to be at this moment or later.
  const float now = h.engine().time.time;
  ASSERT_TRUE(h.TapWidget("MenuBackButton"));
  EXPECT_GE(MiniGameData::Game_Start_Time, now);
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
}

TEST(GameMath, TheLinkGoesThroughTheCheckedOpener) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameMath));
  ASSERT_TRUE(h.TapWidget("MoreGamesButton"));
  ASSERT_EQ(h.urls().opened().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(h.urls().opened()[0].url.rfind("https://", 0), 0u);
  // A refused address is not added to the opened list, so the count stays at the one link from the
  // button.
  h.FindObjectOfType<GameMathController>()->goToUrl("file:///etc/passwd; rm -rf /");
  EXPECT_EQ(h.urls().opened().size(), 1u);
}

TEST(GameMath, MutePersistsInSoundAndDamagedValuesReadAsDefaults) {
  const auto dir = std::filesystem::temp_directory_path() / "pompom_quiz_sound";
  // Removes what an interrupted run may have left, because the first block expects a save with the
  // sound on.
  std::filesystem::remove_all(dir);
  {
    Harness h{platform::testing::HarnessOptions{.dataDir = dir}};
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameMath));
    EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 1);
    ASSERT_TRUE(h.TapWidget("MuteButton"));
    // The fallback is 1, so reading 0 proves that the mute was really stored.
    EXPECT_EQ(h.prefs().GetInt("sound", 1), 0);
    EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 0);
    EXPECT_EQ(h.TextOf("MuteIcon"), "\u2715");
    h.prefs().SetInt("bestScore", 70);
  }
  {
    // The first harness is gone by the end of its block, so this one knows only what was saved in
    // the shared directory. It has to come up muted, and the same button turns the sound back on.
    Harness h{platform::testing::HarnessOptions{.dataDir = dir}};
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameMath));
    EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 0);
    ASSERT_TRUE(h.TapWidget("MuteButton"));
    EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 1);
    EXPECT_EQ(h.TextOf("MuteIcon"), "\u266B");
    ASSERT_TRUE(h.TapWidget("PlayButton"));
    EXPECT_EQ(h.TextOf("BestScoreValue"), "70");
  }
  std::filesystem::remove_all(dir);

  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing. It lets one
    // case store a number and another a text under the same key.
    void (*store)(platform::Prefs&);
    float volume;
    const char* best;
  };
  const Case cases[] = {
      {"sound 7", [](platform::Prefs& p) { p.SetInt("sound", 7); }, 1, "0"},
      {"sound text", [](platform::Prefs& p) { p.SetString("sound", "loud"); }, 1, "0"},
      {"negative best", [](platform::Prefs& p) { p.SetInt("bestScore", -5); }, 1, "0"},
      {"best text", [](platform::Prefs& p) { p.SetString("bestScore", "many"); }, 1, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    c.store(h.prefs());
    // The warning count keeps running across cases, so each case compares with its own start. It
    // is read after the damaged value is stored and before the scene loads: one bad value must
    // give exactly one warning.
    const int before = Warnings();
    GameMathController& quiz = *Start(h);
    (void)quiz;
    EXPECT_FLOAT_EQ(platform::AudioListener::volume(), c.volume);
    EXPECT_EQ(h.TextOf("BestScoreValue"), c.best);
    EXPECT_EQ(Warnings(), before + 1);
  }
}

}  // namespace
