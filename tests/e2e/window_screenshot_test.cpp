// The window, end to end: pompom draws the scene a script walks into, a screenshot is the window's picture
// as a PNG of the window's size, and what stands on screen differs from the background around it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/scene_registry.h"
#include "platform/render/camera.h"
#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

// Where `name` stands on a 1280 x 720 screen once `scene` has settled, and the main camera's clear colour.
struct Expected {
  platform::Vec2 point;
  platform::Rgba8 background;
};

Expected ProjectedPosition(const char* firstScene, double seconds, const char* name) {
  platform::testing::Harness h;
  EXPECT_TRUE(h.LoadScene(firstScene));
  h.StepSeconds(seconds);
  Expected e{h.ScreenPointOf(name), {}};
  if (platform::Camera* camera = platform::Camera::main(h.engine()))
    e.background = platform::ToRgba8(camera->backgroundColor);
  return e;
}

// Checks the screenshot at `file`: a PNG of the window's size whose pixels at `point` differ from the clear
// colour and from the background `aside` pixels to the left and right.
void ExpectStandsOut(const std::filesystem::path& file, const Expected& e, int aside) {
  std::optional<platform::Image> image = platform::LoadPng(file);
  ASSERT_TRUE(image) << "the screenshot is no PNG";
  EXPECT_EQ(image->width(), 1280);
  EXPECT_EQ(image->height(), 720);
  const int x = static_cast<int>(std::lround(e.point.x)), y = static_cast<int>(std::lround(e.point.y));
  ASSERT_TRUE(x - aside >= 0 && x + aside < 1280 && y >= 0 && y < 720) << "projected at " << x << ", " << y;
  const platform::Rgba8 here = image->GetPixel(x, y);
  EXPECT_GT(PixelDistance(here, e.background), 12) << "at the clear colour";
  EXPECT_GT(PixelDistance(here, image->GetPixel(x - aside, y)), 12) << "like the background to its left";
  EXPECT_GT(PixelDistance(here, image->GetPixel(x + aside, y)), 12) << "like the background to its right";
}

TEST(WindowScreenshot, DemoObjectShowsInAWindowSizedPng) {
  TempFolder folder("demo-shot");
  const auto shot = folder / "demo.png";
  const auto script = folder.Write("demo.txt",
                                   "scene Demo\n"
                                   "frames 10\n"
                                   "tap @Counter\n"
                                   "expect log \"Demo tap 1\"\n"
                                   "screenshot " +
                                       shot.string() + "\n");
  const RunResult r = RunPompom(folder, "--script " + script.string());
  ASSERT_EQ(r.code, 0) << r.output;
  ExpectStandsOut(shot, ProjectedPosition("Demo", 0.3, "Counter"), 200);
}

TEST(WindowScreenshot, StartPathIntoTheHouseThenTapTheHead) {
  const platform::SceneRegistry& scenes = platform::SceneRegistry::Global();
  if (!scenes.Has("Logo") || !scenes.Has("GameScene"))
    GTEST_SKIP() << "the start path's scenes are not built yet";
  TempFolder folder("house-shot");
  const auto shot = folder / "house.png";
  // Logo, the start scene and the loading scene each move on by themselves; in the house the camera swings in
  // and the pet makes its entrance before it answers touches.
  const auto script = folder.Write("house.txt",
                                   "scene Logo\n"
                                   "seconds 3\n"
                                   "expect scene Main\n"
                                   "seconds 6\n"
                                   "expect scene GameScene\n"
                                   "seconds 4\n"
                                   "tap @Head\n"
                                   "expect state @Pet touchHead\n"
                                   "frames 4\n"
                                   "screenshot " +
                                       shot.string() + "\n");
  const RunResult r = RunPompom(folder, "--script " + script.string());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("scenario passed"), std::string::npos) << r.output;
  ExpectStandsOut(shot, ProjectedPosition("GameScene", 5, "Head"), 320);
}

}  // namespace
}  // namespace e2e
