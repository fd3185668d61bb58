// "GameVeer"'s screens say what happened: the result of a crash and of a run the player stopped, and the
// one panel that is the start screen, the pause screen and the screen after a continue.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "minigames/veer/veer_game_controller.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "tests/minigames/enter_from_hub.h"

namespace {

using platform::testing::Harness;

// Plays the game through its own widgets and compares the texts the player would read. Open() has
// to come first, since it enters the scene from the hub and sets the controller the other helpers
// use. A run then ends through Crash() or the stop question, and WaitForTheResult() steps until
// the result panel is up. PanelLook() reads the shared start and pause panel as one value, so a
// test checks its texts and its hidden parts together.
class VeerScreens : public ::testing::Test {
 protected:
  void Open() {
    ASSERT_TRUE(minigame_tests::EnterFromTheHub(h, SceneNames::kGameVeer));
    // Gives the continue a video to play, which the test later completes with Finish().
    h.ads().video.SetReady("rewardedVideo", true);
    game = h.FindObjectOfType<VeerGameController>();
    ASSERT_TRUE(game);
  }
  // Drives on without turning until the car leaves the road.
  void Crash() {
    // The limit makes a car that never leaves the road fail the test instead of hanging it. The
    // assertion below returns from this helper only, so the calling test still runs on.
    for (int i = 0; i < 900 && game->CurrentVehicle()->activeSelf(); ++i) h.Step();
    ASSERT_FALSE(game->CurrentVehicle()->activeSelf()) << "no crash";
  }
  void WaitForTheResult() {
    for (int i = 0; i < 300 && !h.Find("ResultPanel"); ++i) h.Step();
    ASSERT_TRUE(h.Find("ResultPanel"));
  }
  // The start panel's title, its start line and its play button's caption; nullopt for a hidden one.
  struct Look {
    std::optional<std::string> title, start, play;
    bool operator==(const Look&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints the three texts when a
    // comparison fails, instead of raw bytes.
    friend void PrintTo(const Look& look, std::ostream* out) {
      for (const auto& text : {look.title, look.start, look.play})
        *out << (text ? *text : "(hidden)") << " | ";
    }
  };
  Look PanelLook() const {
    const auto shown = [&](const char* name) -> std::optional<std::string> {
      // Looked up under the panel's own path, so a widget of the same name elsewhere does not
      // count as shown.
      if (!h.Find(std::string("PausePanel/") + name)) return std::nullopt;
      return h.TextOf(name);
    };
    return {shown("Title"), shown("TextStart"), shown("PlayButton/PlayButton Label")};
  }

  Harness h;
  VeerGameController* game = nullptr;
};

TEST_F(VeerScreens, TheResultSaysHowTheRunEndedAndOffersToDriveOnOnlyAfterACrash) {
  struct Case {
    const char* how;
    bool crash;
    const char* title;
  };
  for (const Case& c : {Case{"crashed", true, "Crash!"}, Case{"stopped", false, "You stopped"}}) {
    SCOPED_TRACE(c.how);
    // Both cases share one harness, so the second entry starts from the result screen of the first
    // and must bring up a fresh run.
    Open();
    ASSERT_TRUE(h.TapWidget("PlayButton"));
    h.StepSeconds(0.5);
    if (c.crash) {
      Crash();
    } else {
      // Escape alone does not end the run; the Yes button confirms it.
      h.PressKey("escape");
      ASSERT_TRUE(h.TapWidget("YesButton"));
    }
    WaitForTheResult();
    EXPECT_EQ(h.TextOf("ResultTitle"), c.title);
    EXPECT_FALSE(h.Find("PausePanel")) << "nothing of the start screen under the result";
    // The button must be there after the crash and absent after the stop, so one comparison covers
    // both cases.
    EXPECT_EQ(h.Find("ContinueButton") != nullptr, c.crash) << "a continue drives on from a crash";
  }
}

TEST_F(VeerScreens, ThePanelIsTheStartScreenThenAPauseScreenThenSaysTheCarIsBackAfterAContinue) {
  Open();
  EXPECT_EQ(PanelLook(), (Look{"Turning Path", "CLICK TO START", "Drive"}));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  h.StepSeconds(0.5);
  ASSERT_TRUE(h.TapWidget("PauseButton"));
  EXPECT_TRUE(game->isPaused);
  // The start line is expected to be hidden, not empty: nullopt and an empty string compare as
  // different.
  EXPECT_EQ(PanelLook(), (Look{"Paused", std::nullopt, "Drive on"}));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  EXPECT_FALSE(game->isPaused);
  Crash();
  WaitForTheResult();
  ASSERT_TRUE(h.TapWidget("ContinueButton"));
  ASSERT_TRUE(h.TapWidget("WatchButton"));
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
  h.Step();
  EXPECT_EQ(PanelLook(), (Look{"Back on the road", std::nullopt, "Drive on"}));
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  // Pausing right after the continue shows that its title lasts for one showing only and does not
  // replace "Paused" for the rest of the run.
  ASSERT_TRUE(h.TapWidget("PauseButton"));
  EXPECT_EQ(PanelLook(), (Look{"Paused", std::nullopt, "Drive on"})) << "a pause later in the run";
}

}  // namespace
