// The way every mini-game leaves for the hub: the standard three steps and each game's own choice of them.
#include "shell/mini_game_exit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pet/mini_game_data.h"
#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "shell/mobile_ads_manager.h"
#include "shell/scene_names.h"

namespace {

using platform::Engine;
using platform::testing::Harness;

// When the hub arrives relative to the ad: once the ad is closed, at once while the ad is still
// up, or at once with no ad shown.
enum class Hub { AfterAd, AtOnceBehindAd, AtOnceNoAd };

// One game's way out and what it should leave behind: whether the start time is stamped, how many
// coins are added, and how the hub is reached.
struct Form {
  const char* game;
  std::function<void(Engine&)> leave;
  bool stamps;
  int coins;
  Hub hub;
};

class ExitForm : public ::testing::TestWithParam<Form> {};

TEST_P(ExitForm, DoesItsStepsAndReachesTheHub) {
  const Form& form = GetParam();
  Harness h;
  // A neutral scene to leave from, with a little game clock gone by.
  ASSERT_TRUE(h.LoadScene(SceneNames::kWalkScene));
  // Moves the clock off zero; otherwise a stamp could not be told from the 0 expected where
  // nothing is stamped.
  h.StepSeconds(1);
  h.ads().interstitial.SetInterstitialReady(true);
  h.ads().interstitial.closeSeconds = -1;
  // No step runs between this reading and the stamp, so the two can be compared for exact
  // equality.
  const float now = h.engine().time.time;

  form.leave(h.engine());
  EXPECT_EQ(MiniGameData::Game_Start_Time, form.stamps ? now : 0.0f);
  // A form without coins must not write the purse at all, so its key stays absent.
  EXPECT_EQ(h.prefs().HasKey("GameCoins"), form.coins != 0);
  // An untouched purse reads as 200, so the standard form with 30 coins ends at 230.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200 + form.coins);
  EXPECT_EQ(h.ads().interstitial.isInterstitialShowing(), form.hub != Hub::AtOnceNoAd);
  h.Step();
  // The forms that wait are still in the scene they left; the others are in the hub, even with an
  // ad showing.
  EXPECT_EQ(h.ActiveSceneName(), form.hub == Hub::AfterAd ? SceneNames::kWalkScene : SceneNames::kGames);
  if (form.hub == Hub::AtOnceNoAd) return;
  // Closing the ad releases the waiting forms and leaves those already in the hub where they are.
  ASSERT_TRUE(h.ads().interstitial.CloseInterstitial());
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ExitForm,
    ::testing::Values(
        Form{"standard", [](Engine& e) { MiniGameExit::Standard(e, 30); }, true, 30, Hub::AfterAd},
        Form{"runner", [](Engine& e) { MiniGameExit(e).AddCoins(12).StampTime().ToHubAfterAd(); }, true, 12,
             Hub::AfterAd},
        Form{"quiz", [](Engine& e) { MiniGameExit(e).StampTime().ToHubAfterAd(); }, true, 0, Hub::AfterAd},
        Form{"breakout", [](Engine& e) { MiniGameExit(e).ToHubAfterAd(); }, false, 0, Hub::AfterAd},
        Form{"memory", [](Engine& e) { MiniGameExit(e).ShowAd().ToHubNow(); }, false, 0, Hub::AtOnceBehindAd},
        Form{"jumper back key", [](Engine& e) { MiniGameExit(e).ShowAd().AddCoins(7).ToHubNow(); }, false, 7,
             Hub::AtOnceBehindAd},
        Form{"jumper button", [](Engine& e) { MiniGameExit(e).AddCoins(7).ToHubNow(); }, false, 7,
             Hub::AtOnceNoAd},
        Form{"hop back key", [](Engine& e) { MiniGameExit(e).ToHubNow(); }, false, 0, Hub::AtOnceNoAd}),
    [](const ::testing::TestParamInfo<Form>& info) {
      std::string name = info.param.game;
      // Test names may not contain spaces, so "jumper back key" becomes "jumper_back_key".
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST(MiniGameExit, WithNoAdReadyTheHubComesAtOnceAndSpendingStopsAtAnEmptyPurse) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kWalkScene));
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  // Taking 500 from the starting 200 stops at 0 and does not go negative.
  MiniGameExit(h.engine()).AddCoins(-500).ToHubAfterAd();
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
}

TEST(MiniGameExit, WithoutTheAdFacadeThePlayerStillGetsBackToTheHub) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kWalkScene));
  // Takes the ad facade away, so both ShowAd and the step that would wait for an ad have to manage
  // without it.
  MobileAdsManager::applicationIsQuitting = true;
  MiniGameExit(h.engine()).ShowAd().ToHubAfterAd();
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(h.ads().interstitial.interstitialShows(), 0);
}

}  // namespace
