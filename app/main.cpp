// The pompom executable: runs scenario scripts or a scene for a number of frames, headless.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/core/log.h"
#include "platform/testing/scenario_runner.h"
#include "scenes/registry.h"

int main(int argc, char** argv) {
  CLI::App app{"Pompom, a virtual pet"};
  bool headless = false;
  std::string script, scene, dataDir;
  std::uint32_t seed = 1;
  int frames = 0;
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--script", script, "Run a scenario script");
  app.add_option("--scene", scene, "Start in this scene");
  app.add_option("--data-dir", dataDir, "Keep settings and saved files here");
  app.add_option("--seed", seed, "Seed of the game's randomness");
  app.add_option("--frames", frames, "With --scene: run this many frames, then exit");
  CLI11_PARSE(app, argc, argv);

  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  if (!headless) {
    std::cerr << "pompom: the desktop window is not part of this build yet; run with --headless\n";
    return 2;
  }

  platform::testing::HarnessOptions options;
  options.seed = seed;
  options.dataDir = dataDir;
  if (!script.empty()) {
    platform::testing::ScenarioRunner runner(options);
    int result = runner.RunFile(script, std::cerr);
    std::cout << (result == 0 ? "scenario passed" : "scenario failed") << "\n";
    return result;
  }
  if (scene.empty()) {
    std::cerr << "pompom: --headless needs --script FILE or --scene NAME\n";
    return 2;
  }
  platform::testing::Harness harness(options);
  if (!harness.LoadScene(scene)) return 1;
  harness.Step(frames);
  return 0;
}
