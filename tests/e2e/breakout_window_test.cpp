// The brick breaker in the window: from the hub into the game, a launch, the exit question, the result and
// the way back; then a second run on the same data folder shows the purse and the best score it kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/prefs.h"
#include "platform/render/png.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/mini_game_runs.h"

namespace e2e {
namespace {

TEST(BreakOutWindow, PlayedFromTheHubToTheResultAndBackThenKeptByTheNextRun) {
  TempFolder folder("breakout-window");
  const auto mid = folder / "breakout-mid.png";
  const auto result = folder / "breakout-result.png";
  const auto first =
      folder.Write("first.txt", FromTheHubInto("GameBreakOut") +
                                    "seconds 1\n"
                                    "expect scene GameBreakOut\n"
                                    "expect text @FeedbackText \"Tap to launch, then drag the paddle!\"\n"
                                    "tap 700 520\n"
                                    // The balls reach the wall across the deep board.
                                    "seconds 1.2\n"
                                    "screenshot " +
                                    mid.string() +
                                    "\n"
                                    "key escape\n"
                                    "expect active @QuestionPanel true\n"
                                    "tap @YesButton\n"
                                    "expect active @ResultPanel true\n"
                                    "screenshot " +
                                    result.string() +
                                    "\n"
                                    "tap @BackButton\n"
                                    "seconds 1\n"
                                    "expect scene Games\n");
  const RunResult r1 =
      RunPompom(folder, "--data-dir " + folder.path().string() + " --script " + first.string());
  ASSERT_EQ(r1.code, 0) << r1.output;

  // Mid-play: the bricks stand out from the board under them.
  std::optional<platform::Image> shot = platform::LoadPng(mid);
  ASSERT_TRUE(shot);
  const platform::Rgba8 board = shot->GetPixel(640, 200);
  EXPECT_GT(PixelDistance(shot->GetPixel(331, 480), board), 40) << "no red brick";
  EXPECT_GT(PixelDistance(shot->GetPixel(400, 518), board), 40) << "no coin brick";
  ASSERT_TRUE(platform::LoadPng(result));

  ExpectKeptByTheNextRun(folder, "GameBreakOut", "GameBreakBestScore", "BestLabel");
  platform::Prefs prefs = platform::Prefs::OpenFile(folder / "prefs.db");
  EXPECT_GT(prefs.GetInt("GameBreakBestScore", 0), 0) << "the launch broke no brick";
}

}  // namespace
}  // namespace e2e
