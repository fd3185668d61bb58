// The draw-line puzzle in the window: from the hub to a mission and its first level, solved by dragging the
// solver's paths with the mouse; the stars, the next level, the way out; then a restart on the same data
// folder shows the saved stars and the unlocked level in the table.
#include <gtest/gtest.h>

#include <sstream>

#include "minigames/drawline/content/drawline_levels.h"
#include "minigames/drawline/game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "tests/e2e/e2e_support.h"
#include "tests/minigames/drawline/level_solver.h"
#include "tests/minigames/drawline/save_dir.h"

namespace e2e {
namespace {

// The pointer commands that draw the solution of mission 1's first level, on the 1280 x 720 window.
std::string SolveLevelOneCommands(std::string& halfway) {
  // The scene is loaded in the test's own process only to learn where its grid cells fall on the
  // screen. The points fit the later run only while both lay the board out at the same size.
  platform::testing::Harness h;
  EXPECT_TRUE(h.LoadScene(SceneNames::kGameDrawLine));
  const auto& mission = scenes::drawline::kMissions[0];
  const auto solution = GameDrawLine::test::SolveFilling(mission.rows, mission.cols, mission.levels[0]);
  EXPECT_TRUE(solution);
  // A function that returns a value cannot use ASSERT, so the failure is recorded above and the
  // empty string makes the caller stop.
  if (!solution) return {};
  // Turns a cell index into "x y" in whole pixels. The solver and gridCells must number the cells
  // alike, or the drag goes astray.
  auto at = [&](int cell) {
    const platform::Vec3 p =
        platform::Camera::main(h.engine())
            ->WorldToScreenPoint(
                GameDrawLine::GameManager::gridCells[static_cast<std::size_t>(cell)]->transform().position());
    return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
  };
  std::ostringstream out;
  for (std::size_t p = 0; p < solution->size(); ++p) {
    const auto& path = (*solution)[p];
    // Each path is one drag: cells 4, 5, 6 give down at 4, moves to 5 and 6, then up at 6. The
    // frames between let the game take in each pointer step before the next.
    out << "down " << at(path.front()) << "\nframes 2\n";
    for (std::size_t k = 1; k < path.size(); ++k) {
      out << "move " << at(path[k]) << "\nframes 2\n";
      // With three paths this falls after the first move of the third, so the picture has two
      // finished lines and one under way. A last path of a single cell would leave the screenshot
      // out.
      if (p + 1 == solution->size() && k == 1) out << halfway << "\n";
    }
    out << "up " << at(path.back()) << "\nframes 2\n";
  }
  return out.str();
}

TEST(DrawLineWindow, AMissionsFirstLevelIsSolvedWithTheMouseAndItsStarsStayAfterARestart) {
  TempFolder folder("drawline-window");
  const auto data = folder / "data";
  std::string halfway = "screenshot " + (folder / "half.png").string();
  const std::string solve = SolveLevelOneCommands(halfway);
  ASSERT_FALSE(solve.empty());
  // Nothing is tapped between the stars and "Level 2": the game must move on by itself within the
  // 2.5 seconds. After the restart the ads are made unready again, and the lock on level 3 shows
  // that only the next level was opened.
  const auto script = folder.Write(
      "drawline.txt",
      "data-dir " + data.string() +
          "\nscene Games\nads interstitial unready\nads video unready\nframes 20\n"
          "seconds 1\ntap @MoreClose\nseconds 0.5\ntap @GameDrawLineMenu\nseconds 2\nexpect scene "
          "GameDrawLineMenu\n"
          "tap @Mission-1\nframes 5\nexpect active @LevelsScreen true\n"
          "tap @Level-1\nseconds 1\nexpect scene GameDrawLine\nexpect text @LevelLabel \"Level 1\"\n" +
          solve + "frames 3\nexpect active @AwesomeDialog true\nscreenshot " +
          (folder / "stars.png").string() +
          "\nseconds 2.5\nexpect scene GameDrawLine\nexpect text @LevelLabel \"Level 2\"\n"
          "key escape\nframes 2\nexpect active @ExitPanel true\ntap @YesButton\nframes 2\n"
          "key escape\nseconds 0.5\nexpect scene Games\n"
          "restart\nads interstitial unready\nads video unready\nframes 10\n"
          "seconds 1\ntap @MoreClose\nseconds 0.5\ntap @GameDrawLineMenu\nseconds 2\ntap @Mission-1\nframes "
          "5\n"
          "expect text @Level-2/LevelTitle \"2\"\nexpect active @Level-3/Lock true\n"
          "screenshot " +
          (folder / "table.png").string() + "\n");
  const RunResult r = RunPompom(folder, "--script " + script.string());
  ASSERT_EQ(r.code, 0) << r.output;
  for (const char* shot : {"half.png", "stars.png", "table.png"}) {
    EXPECT_TRUE(platform::LoadPng(folder / shot)) << shot;
  }
  std::string error;
  const auto records = GameDrawLine::test::ReadBinarySave(data / "draw-lines.bin", error);
  ASSERT_TRUE(records) << error;
  // Indexes start at 0, so this is mission 1's level 1 and levelsData[1] is level 2. Any star
  // count but zero passes.
  const GameDrawLine::LevelData& first = (*records)[0].levelsData[0];
  EXPECT_NE(first.starsNumber, GameDrawLine::StarsNumber::ZERO);
  EXPECT_FALSE((*records)[0].levelsData[1].isLocked);
}

}  // namespace
}  // namespace e2e
