// The desktop window under the offscreen driver: a hidden window draws nothing and runs a few frames a
// second, the fullscreen keys switch and are remembered with the window's size, the hand shows over what
// can be touched, and the icon is the pet's face.
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "house/game_scene.h"
#include "platform/input/input.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/window_icon.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_widget.h"

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// Steps the engine with one real SDL window as its host and reads back what the desktop reports:
// frames drawn, fullscreen state, cursor. The window is opened once and reused, so its size and
// fullscreen state carry over from one test to the next, and a test that changes them has to put
// them back. Key and mouse events go into SDL's queue and take effect when the harness steps, so a
// check on their result needs a step first. The icon test needs no window and runs even where the
// others are skipped.
double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The scancode, window id and repeat count stay zero, so the symbol and the modifiers are all that
// tells one key event from another.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

// Both events are queued before the first step, so one poll can find the press and the release
// together; the second step leaves room for a release that is held back by a frame.
void PressKey(testing::Harness& h, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event down = KeyEvent(SDL_KEYDOWN, key, mod), up = KeyEvent(SDL_KEYUP, key, mod);
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  h.Step(2);
}

// One window for every test of the process. It is never closed: closing it unloads the GL driver, which
// leaves allocations behind that a sanitizer build would report as ours.
Desktop& SharedDesktop() {
  static Desktop* desktop = new Desktop();
  return *desktop;
}

bool OpenSharedDesktop() {
  // The static keeps the first result: a failed open is not tried again, and the later window
  // tests are skipped at once.
  static const bool open = [] {
    // The last argument, 0, keeps a driver already chosen in the environment. The call has to come
    // before Open, because SDL reads the variable when it starts its video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    DesktopOptions options;
    options.sound = false;
    options.touchableLayers = {"PlayerAni", "Item", "ItemGame"};
    return SharedDesktop().Open(options);
  }();
  return open;
}

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OpenSharedDesktop()) GTEST_SKIP() << "no offscreen OpenGL 3.3 window";
  }

  // Two harnesses given the same directory share their saved preferences, which is how a second
  // run is played out within one process.
  testing::HarnessOptions Options(const std::filesystem::path& dataDir = {}) {
    testing::HarnessOptions o;
    o.dataDir = dataDir;
    o.host = desktop.Host();
    return o;
  }

  // Bound before SetUp runs, so for the first test it refers to a Desktop that is built but not
  // yet open.
  Desktop& desktop = SharedDesktop();
};

TEST_F(DesktopWindowTest, AHiddenWindowDrawsNothingAndRunsAtMostFiveFramesASecond) {
  testing::Harness h(Options());
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  h.StepSeconds(0.5);
  EXPECT_GT(desktop.stats().framesDrawn, 5u);

  SDL_HideWindow(desktop.window().window());
  h.Step(1);
  const std::uint64_t drawn = desktop.stats().framesDrawn;
  const std::int64_t frames = h.engine().time.frameCount;
  const auto wallStart = Clock::now();
  const double cpuStart = CpuSeconds();
  h.StepSeconds(2.0);
  const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  const double cpu = CpuSeconds() - cpuStart;
  const double framesPerSecond = static_cast<double>(h.engine().time.frameCount - frames) / wall;
  RecordProperty("hidden_frames_per_second", std::to_string(framesPerSecond));
  RecordProperty("hidden_cpu_percent", std::to_string(100 * cpu / wall));
  EXPECT_EQ(desktop.stats().framesDrawn, drawn);
  EXPECT_LE(framesPerSecond, 5.0);
  // Only that it goes on: a loaded machine may give it fewer frames, and what it costs is a benchmark's
  // figure.
  EXPECT_GE(h.engine().time.frameCount - frames, 2) << "the game goes on while hidden";

  SDL_ShowWindow(desktop.window().window());
  h.StepSeconds(0.3);
  EXPECT_GT(desktop.stats().framesDrawn, drawn + 5);
}

TEST_F(DesktopWindowTest, FullscreenKeysSwitchAndTheWindowIsRememberedByTheNextRun) {
  // The process id keeps test runs going on side by side out of each other's preferences, and
  // clearing the directory drops what an earlier run with the same id left.
  const auto dir = std::filesystem::temp_directory_path() / ("pompom-window-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  {
    testing::Harness h(Options(dir));
    ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
    // Resized while still windowed, so 960x540 is the size to remember and not that of the
    // fullscreen window.
    SDL_SetWindowSize(desktop.window().window(), 960, 540);
    h.Step(2);
    PressKey(h, SDLK_F11);
    EXPECT_TRUE(desktop.windowState().fullscreen());
    EXPECT_EQ(h.prefs().GetInt(WindowState::kFullscreenKey), 1);
    EXPECT_FALSE(platform::Input::Of(h.engine()).GetKey("f11")) << "the window's keys are not the game's";
    PressKey(h, SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(desktop.windowState().fullscreen());
    EXPECT_EQ(h.prefs().GetInt(WindowState::kFullscreenKey), 0);
    // The first run ends in fullscreen, so the second has something to restore.
    PressKey(h, SDLK_F11);
  }
  // Another run starts with a plain window.
  SDL_SetWindowFullscreen(desktop.window().window(), 0);
  // With the window back at 1280x720, the 960x540 found below can come from nowhere but the saved
  // preferences.
  SDL_SetWindowSize(desktop.window().window(), 1280, 720);
  {
    testing::Harness h(Options(dir));
    EXPECT_EQ(h.prefs().GetInt(WindowState::kWidthKey), 960);
    EXPECT_EQ(h.prefs().GetInt(WindowState::kHeightKey), 540);
    EXPECT_TRUE(desktop.windowState().fullscreen());
    PressKey(h, SDLK_F11);
    EXPECT_FALSE(desktop.windowState().fullscreen());
    int w = 0, hgt = 0;
    SDL_GetWindowSize(desktop.window().window(), &w, &hgt);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(hgt, 540);
    // Other tests share this window and count on 720 rows when they turn y around.
    SDL_SetWindowSize(desktop.window().window(), 1280, 720);
    h.Step(1);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(DesktopWindowTest, TheHandShowsOverThePetAndTheArrowOverTheRoom) {
  testing::Harness h(Options());
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  h.StepSeconds(6);  // the entrance is over
  const Vec2 head = h.ScreenPointOf("Head");
  const struct {
    Vec2 at;
    // The head comes twice so that the cursor has to change in both directions, to the arrow and
    // back to the hand.
    bool hand;
  } cases[] = {{head, true}, {{20, 20}, false}, {head, true}};
  for (const auto& c : cases) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<Sint32>(c.at.x);
    // Screen points have y up and SDL has y down: the room's point at y 20 is sent as 720 - 20 =
    // 700.
    move.motion.y = static_cast<Sint32>(720 - c.at.y);
    SDL_PushEvent(&move);
    h.Step(1);
    EXPECT_EQ(desktop.cursor().showingHand(), c.hand) << c.at.x << "," << c.at.y;
  }
}

// The value of `key=` in the menu entry the package installs.
std::string DesktopEntryValue(const std::string& key) {
  std::ifstream entry(std::filesystem::path(POMPOM_SOURCE_DIR) / "packaging/org.pompom.pompom.desktop");
  for (std::string line; std::getline(entry, line);) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

TEST_F(DesktopWindowTest, TheWindowCarriesTheMenuEntrysNameAndWindowClass) {
  EXPECT_EQ(SDL_GetWindowTitle(SharedDesktop().window().window()), DesktopEntryValue("Name"));
  const std::string windowClass = DesktopEntryValue("StartupWMClass");
  ASSERT_FALSE(windowClass.empty());
  // Where SDL looks for it when it makes a window.
  EXPECT_STREQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), windowClass.c_str());
  EXPECT_STREQ(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), windowClass.c_str());
}

TEST_F(DesktopWindowTest, BigTextIsRenderedAtItsOwnSizeNotScaledUp) {
  testing::Harness h(Options());
  GameObject& root = h.engine().CreateGameObject("UI Root");
  root.AddComponent<UIRoot>();
  h.engine().CreateGameObject("Camera", &root.transform()).AddComponent<UICamera>();
  auto* label = h.engine().CreateGameObject("Title", &root.transform()).AddComponent<UILabel>();
  label->rect.SetAnchored({0.5f, 0.5f}, {600, 400}, {0, 0});
  label->text = "I";
  label->fontSize = 200;
  label->color = Color::White();
  h.Step(2);
  const Image shot = h.Screenshot();
  ASSERT_FALSE(shot.empty());
  // Across the letter's stem, white on black: a glyph rendered at 200 px has edges a pixel or two wide; one
  // rendered small and scaled up smears each over several.
  const int row = shot.height() / 2;
  int partial = 0, ink = 0;
  for (int x = 0; x < shot.width(); ++x) {
    const int r = shot.GetPixel(x, row).r;
    partial += r > 40 && r < 215;
    ink += r >= 215;
  }
  EXPECT_GT(ink, 10);
  EXPECT_LE(partial, 4);
}

TEST(WindowIcon, IsARoundFaceWithDarkEyesOnATransparentSquare) {
  const Image face = PetFaceIcon(64);
  ASSERT_EQ(face.width(), 64);
  ASSERT_EQ(face.channels(), 4);
  EXPECT_EQ(face.GetPixel(0, 0).a, 0);
  EXPECT_EQ(face.GetPixel(63, 63).a, 0);
  const Rgba8 cheek = face.GetPixel(12, 28);
  EXPECT_EQ(cheek.a, 255);
  EXPECT_GT(cheek.r, 200);
  for (int side : {-1, 1}) {
    // Samples columns 21 and 41, one on each side of the middle of the 64-pixel icon.
    const Rgba8 eye = face.GetPixel(32 + side * 10 - 1, 33);
    EXPECT_LT(eye.r, 80) << side;
  }
}

}  // namespace
}  // namespace platform::sdl
