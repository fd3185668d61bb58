// "GameHop"'s panels as a player meets them: the start screen that becomes a pause screen with a way to
// quit and cash in, the sound switch on the HUD, and the race to the flag.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_player.h"
#include "pet/player_prefs_key.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"

namespace {

using GameHop::HopGameController;
using platform::testing::Harness;

// Plays the shipped endless and race scenes through their buttons and checks what the panels, the
// music and the purse show afterwards. Open loads a scene and finds its controller; the pointer
// belongs to that scene, so a test must look it up again after a restart or a change of mode
// before using it. PanelLook gathers the start panel into one value, so a whole screen is compared
// at once.
class HopScreens : public ::testing::Test {
 protected:
  void Open(const char* scene) {
    // Without a ready video there is no offer to continue that could come between the tests and
    // the game's end.
    h.ads().video.SetReady("rewardedVideo", false);
    ASSERT_TRUE(h.LoadScene(scene));
    game = h.FindObjectOfType<HopGameController>();
    ASSERT_TRUE(game);
  }
  float MusicVolume() const { return game->GetComponent<platform::AudioSource>()->volume; }

  // What the start panel shows: its title, start line and play caption, the shop and the quit button.
  struct Look {
    // An empty optional means the widget is hidden, which differs from a visible widget with empty
    // text.
    std::optional<std::string> title, start, play;
    bool shop = false, quit = false;
    bool operator==(const Look&) const = default;
    // GoogleTest finds this overload by argument lookup and uses it to print both looks when a
    // comparison fails.
    friend void PrintTo(const Look& look, std::ostream* out) {
      for (const auto& text : {look.title, look.start, look.play})
        *out << (text ? *text : "(hidden)") << " | ";
      *out << "shop " << look.shop << " quit " << look.quit;
    }
  };
  Look PanelLook() const {
    const auto shown = [&](const char* name) -> std::optional<std::string> {
      // Find passes over inactive objects, so visibility is settled here before the text is read.
      if (!h.Find(std::string("PausePanel/") + name)) return std::nullopt;
      return h.TextOf(name);
    };
    return {shown("Title"), shown("TextStart"), shown("PlayButton/PlayButton Label"),
            h.Find("ShopTitle") != nullptr, h.Find("QuitButton") != nullptr};
  }

  Harness h;
  HopGameController* game = nullptr;
};

TEST_F(HopScreens, TheStartScreenBecomesAPauseScreenWhoseQuitPaysTheScoreAndAThird) {
  h.prefs().SetInt("GameCoins", 100);
  Open(SceneNames::kGameHop);
  EXPECT_EQ(PanelLook(), (Look{"Lane Hop", "CLICK TO START", "Play", true, false}));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  // A score of 9 pays 9 plus a third, 3, on top of the 100 stored above: 112.
  game->ChangeScore(9);
  ASSERT_TRUE(h.TapWidget("PauseButton"));
  ASSERT_TRUE(game->isPaused);
  EXPECT_EQ(PanelLook(), (Look{"Paused", std::nullopt, "Resume", false, true}));
  ASSERT_TRUE(h.TapWidget("QuitButton"));
  h.Step();
  EXPECT_TRUE(game->isGameOver);
  EXPECT_TRUE(h.Find("GameOverPanel"));
  EXPECT_EQ(h.TextOf("TextCoin"), "Coin 3");
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 112) << "the score and a third of it";
}

TEST_F(HopScreens, TheSoundSwitchOnTheHudMutesTheMusicAndTheNextGameKeepsIt) {
  Open(SceneNames::kGameHop);
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  EXPECT_EQ(MusicVolume(), 1);
  ASSERT_TRUE(h.TapWidget("SoundButton"));
  EXPECT_EQ(MusicVolume(), 0);
  game->Restart();
  h.Step(2);
  // The restart loaded the scene anew, so the old pointer must be replaced before the volume is
  // read.
  game = h.FindObjectOfType<HopGameController>();
  EXPECT_EQ(MusicVolume(), 0) << "kept in the settings store";
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  // The switch starts from the stored 0, so a single tap brings the music back to full.
  ASSERT_TRUE(h.TapWidget("SoundButton"));
  EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(HopScreens, TheRaceModeEndsAtTheFlagWithAVictoryAndLeadsBackToTheEndlessGame) {
  Open(SceneNames::kGameHop);
  ASSERT_TRUE(h.TapWidget("ModeButton"));
  h.Step(2);
  ASSERT_EQ(h.ActiveSceneName(), SceneNames::kGameHopRace);
  game = h.FindObjectOfType<HopGameController>();
  EXPECT_EQ(PanelLook().title, "Race to the flag");
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  auto* player = h.FindObjectOfType<GameHop::HopPlayer>();
  player->isInvulnerable = true;
  // Walked forward through whatever the lanes hold, to the flag.
  for (int i = 0; i < 600 && !player->isVictorious; ++i) {
    // An attached hopper is let go first, so that the position set next is not tied to what
    // carried it.
    if (player->attachedToObject.get()) player->Detach();
    player->transform().SetPosition({player->transform().position().x + 1.0f / 3.0f, 0, 0});
    // The target moves along with the hopper; left behind, it would still name an earlier spot.
    GameHop::HopPlayer::targetPosition = player->transform().position();
    h.Step();
  }
  ASSERT_TRUE(player->isVictorious) << "reached the flag";
  // The end of the game follows the flag after a wait, which 1.2 s outlasts.
  h.StepSeconds(1.2);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_TRUE(h.Find("VictoryPanel"));
  EXPECT_EQ(game->lanesCreated, game->lanesToVictory + 1) << "nothing after the flag";
  ASSERT_TRUE(h.TapWidget("VictoryPanel/RestartButton"));
  h.Step(2);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameHopRace) << "again, the race";
  ASSERT_TRUE(h.TapWidget("ModeButton"));
  h.Step(2);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameHop);
}

}  // namespace
