// The platform jumper in the window: from the hub to the start panel, a hop mid-play, the close button,
// the game-over panel and the way back; a second run on the same data folder keeps the best and the purse.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/png.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/mini_game_runs.h"

namespace e2e {
namespace {

TEST(JumperWindow, PlayedFromTheHubToGameOverAndBackThenKeptByTheNextRun) {
  TempFolder folder("jumper-window");
  const auto mid = folder / "jumper-mid.png";
  const auto over = folder / "jumper-over.png";
  const auto first = folder.Write("first.txt", FromTheHubInto("GameJump") +
                                                   "seconds 2\n"
                                                   "expect scene GameJump\n"
                                                   "expect active @StartPanel true\n"
                                                   "tap @PlayButton\n"
                                                   "seconds 2\n"
                                                   "key space\n"
                                                   "seconds 0.15\n"
                                                   "screenshot " +
                                                   mid.string() +
                                                   "\n"
                                                   "seconds 1\n"
                                                   "tap @CloseButton\n"
                                                   "seconds 1.5\n"
                                                   "expect active @GameOverPanel true\n"
                                                   "screenshot " +
                                                   over.string() +
                                                   "\n"
                                                   "tap @ExitButton\n"
                                                   "seconds 0.5\n"
                                                   "expect scene Games\n");
  const RunResult r1 =
      RunPompom(folder, "--data-dir " + folder.path().string() + " --script " + first.string());
  ASSERT_EQ(r1.code, 0) << r1.output;

  // Mid-hop the bunny stands out from the sky and the platforms around the middle of the view.
  std::optional<platform::Image> shot = platform::LoadPng(mid);
  ASSERT_TRUE(shot);
  int pink = 0;
  for (int y = 200; y < 520; y += 4) {
    for (int x = 560; x < 720; x += 4) {
      const platform::Rgba8 p = shot->GetPixel(x, y);
      if (p.r > 200 && p.g < 170 && p.b > 120 && p.b < 220) ++pink;
    }
  }
  EXPECT_GT(pink, 20) << "no bunny in the picture";
  ASSERT_TRUE(platform::LoadPng(over));

  ExpectKeptByTheNextRun(folder, "GameJump", "HIGHSCORE", "BestLabel");
}

}  // namespace
}  // namespace e2e
