// The page's one session, made in main() and driven by the browser after main() has returned.
#include "app/web/page_run.h"

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/web/page_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/host/session.h"
#include "platform/prefs/prefs.h"
#include "platform/sdl/desktop.h"
#include "platform/services/services.h"
#include "platform/web/animation_frames.h"
#include "platform/web/browser_links.h"
#include "platform/web/browser_saves.h"

namespace app {
namespace {

constexpr const char* kOpenElsewhereNotice =
    "Pompom is open in another tab: what you do here lasts until this tab is closed";
constexpr float kOpenElsewhereSeconds = 10;

// They live as long as the page: main() returns before the first frame.
struct Page {
  explicit Page(std::chrono::steady_clock::time_point started) : desktop(started) {}
  AppOptions options;
  platform::sdl::Desktop desktop;
  platform::web::BrowserSaves saves;
  // Null until the canvas is open. Being declared last, it is destroyed before the desktop and the
  // saves that its hooks use.
  std::unique_ptr<platform::Session> session;
};

}  // namespace

int RunPage(const AppOptions& options, std::chrono::steady_clock::time_point started) {
  static Page page(started);
  page.options = options;
  platform::sdl::DesktopOptions desktopOptions;
  desktopOptions.openUrls = true;
  desktopOptions.waitForFrame = false;
  desktopOptions.rememberWindow = false;
  desktopOptions.touchableLayers = {"PlayerAni", "Item", "ItemGame"};
  if (!page.desktop.Open(desktopOptions)) {
    std::cerr << "pompom: this browser gives the page no WebGL2\n";
    return 2;
  }
  platform::SessionOptions setup;
  setup.seed = options.seed;
  setup.dataDir = options.dataDir.empty() ? kPageDataDir : options.dataDir;
  const platform::sdl::Viewport viewport = page.desktop.viewport();
  setup.screenWidth = viewport.width;
  setup.screenHeight = viewport.height;
  setup.host = page.desktop.Host();
  const auto desktopAttach = setup.host.attach;
  setup.host.attach = [desktopAttach](platform::Engine& engine) {
    desktopAttach(engine);
    ApplyRunSettings(engine, page.options);
    engine.System<platform::Services>().urls().settings.open = platform::web::OpenInNewTab;
    // As a second window on a data folder says so, a second tab does, and plays on without saving.
    if (platform::web::BrowserSaves::OpenElsewhere()) {
      engine.System<platform::Services>().toasts().Push(platform::ToastKind::Notice, kOpenElsewhereNotice,
                                                        kOpenElsewhereSeconds);
      platform::Log::Warning(std::string("Notice shown: ") + kOpenElsewhereNotice);
    }
  };
  const auto desktopAfterFrame = setup.host.afterFrame;
  setup.host.afterFrame = [desktopAfterFrame](platform::Engine& engine) {
    desktopAfterFrame(engine);
    page.saves.AfterFrame(platform::Prefs::Of(engine));
  };
  page.session = std::make_unique<platform::Session>(setup);
  if (!page.session->LoadScene(StartScene(options))) return 1;
  WatchPageState(*page.session, page.desktop);
  platform::web::RunEachAnimationFrame([] {
    // At the game's frame rate, not the display's: some refreshes pass without a frame.
    if (!page.desktop.FrameDue(page.session->engine())) return true;
    const double start = emscripten_get_now();
    page.session->Step(1);
    PageFrameDone(emscripten_get_now() - start);
    return !page.session->closed();
  });
  return 0;
}

}  // namespace app
