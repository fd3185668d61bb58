// `--no-ads`: no ad is ever ready, and the game's start path and its scenes still work without one.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene_registry.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

TEST(NoAds, StartPathAndEveryScenePlayWithoutAnAd) {
  const platform::SceneRegistry& scenes = platform::SceneRegistry::Global();
  if (!scenes.Has("Logo") || !scenes.Has("GameScene"))
    GTEST_SKIP() << "the start path's scenes are not built yet";
  std::string script =
      "scene Logo\n"
      "seconds 3\n"
      "expect scene Main\n"
      "seconds 6\n"
      "expect scene GameScene\n"
      "seconds 2\n";
  // Then every scene of the game in turn, and back to the house.
  for (int i = 0; i < scenes.count(); ++i) {
    script += "scene " + std::string(scenes.NameAt(i)) + "\nseconds 0.5\n";
  }
  script += "scene GameScene\nseconds 1\nexpect ads 0\n";
  TempFolder folder("no-ads");
  const RunResult r = RunPompom(folder, "--no-ads --script " + folder.Write("no-ads.txt", script).string());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output.find("Ad card shown"), std::string::npos) << r.output;
  // The loading scene asked for its ad and went on without it.
  EXPECT_NE(r.output.find("scenario passed"), std::string::npos);
}

TEST(NoAds, WithoutTheFlagTheLoadingSceneShowsItsAd) {
  const platform::SceneRegistry& scenes = platform::SceneRegistry::Global();
  if (!scenes.Has("Logo") || !scenes.Has("GameScene"))
    GTEST_SKIP() << "the start path's scenes are not built yet";
  TempFolder folder("with-ads");
  const auto script = folder.Write("ads.txt",
                                   "scene Logo\n"
                                   "seconds 8\n"
                                   "expect scene GameScene\n"
                                   "expect ads 1\n");
  const RunResult r = RunPompom(folder, "--headless --script " + script.string());
  EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace
}  // namespace e2e
