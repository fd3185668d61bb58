// The scenario language's looks at the game's own scenes: the settings panel's pause, mute and volumes, the
// living room's ball play and its log, what the rooms' cameras leave out of view, and the yard's pet running
// to the grass tapped.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/scenario/scenario_runner.h"

namespace platform {
namespace {

struct Outcome {
  int code;
  std::string message;
};

Outcome RunScript(const std::string& body) {
  ScenarioRunner runner;
  std::ostringstream err;
  // No ad holds an action back.
  const int code = runner.Run("ads interstitial unready\nads video unready\n" + body, "scene.txt", err);
  return {code, err.str()};
}

TEST(ScenarioScenes, TheSettingsPanelStopsTheGameAndWhatItChangesIsAppliedAtOnce) {
  const Outcome o = RunScript(
      "scene GameScene\n"
      "seconds 6\n"
      "expect timescale 1\n"
      "key f2\n"
      "expect timescale 0\n"
      "expect muted false\n"
      "tap @SettingsMute\n"
      "expect muted true\n"
      "expect pref SoundMuted 1\n"
      // The middle of the effects slider.
      "tap @SettingsEffects\n"
      "expect volume sfx 0.5\n"
      "expect pref EffectsVolume 0.5\n"
      "expect volume voice 1\n"
      "expect volume music 1\n"
      "key escape\n"
      "expect timescale 1\n"
      "expect absent @SettingsCard\n"
      "expect muted true\n");
  EXPECT_EQ(o.code, 0) << o.message;
}

TEST(ScenarioScenes, TheBallPlayEndsByTakingThePetBackToItsPlace) {
  const Outcome o = RunScript(
      "scene GameScene\n"
      "seconds 6.5\n"
      "tap @ChangeButton\n"
      "seconds 4.5\n"
      "expect no log \"MoveToIdlePos\"\n"
      // The surprise button's first play is the ball; once the pet waits, the ball is clicked, and again on
      // its way back.
      "tap @RandomAction\n"
      "seconds 3.8\n"
      "expect onscreen @ThrowBall\n"
      "tap @ThrowBall\n"
      "seconds 2.1\n"
      "tap @ThrowBall\n"
      "seconds 10.5\n"
      "expect log \"----------MoveToIdlePos-----------\"\n"
      "scene GameScene\n"
      "expect no log \"MoveToIdlePos\"\n");
  EXPECT_EQ(o.code, 0) << o.message;
}

TEST(ScenarioScenes, TheLivingRoomsSideWallsAreOutOfViewAndNoTapReachesThem) {
  const Outcome o = RunScript(
      "scene GameScene\n"
      "seconds 1\n"
      "expect onscreen @Head\n"
      "expect onscreen @Room/BackWall\n"
      "expect offscreen @Room/WallLeft\n"
      "expect offscreen @Room/WallRight\n"
      "tap @Room/WallLeft\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.message, "scene.txt:9: cannot tap 'Room/WallLeft': not on screen: tap @Room/WallLeft\n");
}

TEST(ScenarioScenes, ThePetRunsToTheGrassTappedInTheYard) {
  // (457.8, 356.1) is where the yard's camera shows the grass at (-3, 0, 3).
  const Outcome o = RunScript(
      "scene ZidodorOutDoor\n"
      "seconds 4\n"
      "expect near @Pet 0 0 -1 0.01\n"
      "tap 457.8 356.1\n"
      "seconds 4\n"
      "expect near @Pet -3 0 3 0.35\n"
      "expect onscreen @Pet\n");
  EXPECT_EQ(o.code, 0) << o.message;
}

}  // namespace
}  // namespace platform
