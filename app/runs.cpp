// Wiring a session to the machine for each kind of run.
#include "app/runs.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include "app/data_dir_lock.h"
#include "app/percentile.h"
#include "house/desktop_pet.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/render/render_world.h"
#include "platform/scenario/scenario_runner.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/offscreen_capture.h"
#include "shell/scene_names.h"

namespace app {
namespace {

// Builds a session's setup for a headless or a window run, then lets a script or a plain frame
// loop drive it. Both runs hang ApplyRunSettings on the host's attach hook, so the options reach
// an engine when it is attached. A script takes precedence over a scene and goes through
// RunScript, whose result becomes the exit code. The window run first locks the data folder, then
// opens the desktop, and only then makes the session, which needs the desktop's viewport and host.
int RunScript(platform::SessionOptions options, const AppOptions& app) {
  platform::ScenarioRunner runner(std::move(options));
  if (app.progress) runner.ReportProgress(&std::cout);
  const std::string& script = app.script;
  const int result = runner.RunFile(script, std::cerr);
  std::cout << (result == 0 ? "scenario passed" : "scenario failed") << "\n";
  return result;
}

void PrintStats(const platform::sdl::FrameStats& stats, const platform::sdl::SoundDelay& sound) {
  // The first frames build the scene and fill the glyph texture; they are reported apart.
  constexpr std::size_t kWarmUp = 10;
  std::vector<float> steady;
  // Ten frames or fewer leave `steady` empty, and the frame line is then not printed; 12 frames
  // leave two to report.
  if (stats.frameMs.size() > kWarmUp) steady.assign(stats.frameMs.begin() + kWarmUp, stats.frameMs.end());
  std::printf("first frame presented after %.1f ms\n", stats.firstPresentMs);
  if (sound.count > 0) {
    std::printf("sounds heard after their frame: mean %.1f ms, max %.1f ms (%llu frames with new sounds)\n",
                sound.meanMs, sound.maxMs, static_cast<unsigned long long>(sound.count));
  }
  if (steady.empty()) return;
  // Percentile picks a measured value, not an average: for 10, 12, 14 and 16 ms the median index
  // is 0.5 * 3 + 0.5 = 2, which gives 14.
  std::printf("frames %zu, frame time median %.2f ms, p99 %.2f ms, max %.2f ms\n", steady.size(),
              Percentile(steady, 0.5), Percentile(steady, 0.99), Percentile(steady, 1.0));
}

}  // namespace

int RunHeadless(const AppOptions& options) {
  // Declared ahead of the session because the attach hook holds it by reference.
  platform::sdl::OffscreenCapture capture;
  platform::SessionOptions setup;
  setup.seed = options.seed;
  setup.dataDir = options.dataDir;
  setup.host.attach = [&options, &capture](platform::Engine& engine) {
    engine.System<platform::RenderWorld>().SetCaptureRenderer(capture.MakeRenderer());
    ApplyRunSettings(engine, options);
  };
  if (!options.script.empty()) return RunScript(setup, options);
  if (options.scene.empty()) {
    std::cerr << "pompom: --headless needs --script FILE or --scene NAME\n";
    return 2;
  }
  platform::Session session(setup);
  if (!session.LoadScene(options.scene)) return 1;
  // There is no window to close here, so --frames 0 asks for zero steps instead of an endless run.
  session.Step(options.frames);
  return 0;
}

int RunDesktop(const AppOptions& options, std::chrono::steady_clock::time_point started) {
  // A scripted run keeps its settings in memory unless it names a folder.
  const std::filesystem::path dataDir = !options.dataDir.empty() ? std::filesystem::path(options.dataDir)
                                        : options.script.empty() ? DefaultDataDir()
                                                                 : std::filesystem::path();
  // Declared before the desktop and the session, so it is destroyed after them and the folder
  // stays locked while they shut down. With an empty data folder there is nothing to lock.
  DataDirLock lock;
  if (!dataDir.empty()) {
    std::string error;
    // A folder that cannot be made is said by the lock, and again by the settings store.
    platform::files::CreatePrivateDirectories(dataDir, error);
    // Settled before the window opens: a second game on the same folder leaves with 1 and never
    // reads the settings.
    switch (lock.Take(dataDir, error)) {
      case DataDirLock::Result::HeldElsewhere:
        platform::sdl::ShowErrorMessage("Pompom", "Pompom is already running with the data folder " +
                                                      dataDir.string() + "; this one exits.");
        return 1;
      case DataDirLock::Result::Failed:
        platform::Log::Warning("Cannot lock the data folder " + dataDir.string() + " (" + error +
                               "); a second window could use it at the same time");
        break;
      case DataDirLock::Result::Locked:
        break;
    }
  }
  platform::sdl::Desktop desktop(started);
  platform::sdl::DesktopOptions desktopOptions;
  const bool onDesktop = StartsOnDesktop(options, dataDir);
  desktopOptions.desktopPet = true;
  desktopOptions.startAsPet = onDesktop;
  desktopOptions.petWidth = scenes::DesktopPet::kWindowWidth;
  desktopOptions.petHeight = scenes::DesktopPet::kWindowHeight;
  // A scripted run is a test: it opens no browser.
  desktopOptions.openUrls = options.script.empty();
  desktopOptions.measureFrames = options.stats;
  // The pet and the items: what the house answers a tap on.
  desktopOptions.touchableLayers = {"PlayerAni", "Item", "ItemGame"};
  if (!desktop.Open(desktopOptions)) {
    std::cerr << "pompom: cannot open the window (no display or no OpenGL 3.3); use --headless, or set "
                 "SDL_VIDEODRIVER=offscreen\n";
    return 2;
  }
  platform::SessionOptions setup;
  setup.seed = options.seed;
  // Read after Open, once there is a window to measure.
  const platform::sdl::Viewport viewport = desktop.viewport();
  setup.screenWidth = viewport.width;
  setup.screenHeight = viewport.height;
  setup.host = desktop.Host();
  // Kept as a copy because the hook is replaced just below; the new one calls this first, so where
  // both set the same thing the run's options have the last word.
  auto desktopAttach = setup.host.attach;
  setup.host.attach = [desktopAttach, &options](platform::Engine& engine) {
    desktopAttach(engine);
    ApplyRunSettings(engine, options);
  };

  int result = 0;
  setup.dataDir = dataDir;
  if (!options.script.empty()) {
    result = RunScript(setup, options);
  } else {
    platform::Session session(setup);
    // The pet's scene goes before StartScene, so --desktop-pet overrides --scene. A scene that
    // fails to load ends the run with 1 and prints no figures.
    if (!session.LoadScene(onDesktop ? SceneNames::kDesktopPet : StartScene(options))) return 1;
    // With --frames at 0 or below, only the session closing ends the loop.
    for (int frame = 1; !session.closed() && (options.frames <= 0 || frame < options.frames); ++frame)
      session.Step(1);
  }
  // The session has already been destroyed here; the desktop outlives it, so its figures can still
  // be read.
  if (options.stats) PrintStats(desktop.stats(), desktop.speaker().delay());
  return result;
}

}  // namespace app
