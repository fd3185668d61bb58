// The pet on a real X desktop: its window has no frame, stays above the others and is off the task bar; its
// shape is the pet's outline, so a click on an empty spot of its rectangle reaches the window beneath, while
// a click on the pet makes it react; a right-click opens its menu, and "Open the house" gives the game its
// framed window back. A plain white window that reports its clicks stands for the player's desktop. The
// pictures of the whole screen go to pompom_desktop_pet in the temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "house/desktop_pet.h"
#include "pet/pet_controller.h"
#include "platform/core/desktop_window.h"
#include "platform/prefs/prefs.h"
#include "platform/render/png.h"
#include "platform/sdl/desktop.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/x_display.h"

// SDL's X11 video keeps a buffer of the session bus library that it never frees; in sanitizer builds only
// that library's leaks (and the software GL driver's, as for every window test) are let through.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:swrast_dri.so\n";
}

namespace e2e {
namespace {

using platform::testing::Harness;

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// The first "WxH+X+Y" after `label` in `text`.
bool ReadBox(const std::string& text, const std::string& label, Box& box) {
  const std::regex pattern(label + R"(\s*(\d+)x(\d+)\+(-?\d+)\+(-?\d+))");
  std::smatch m;
  if (!std::regex_search(text, m, pattern)) return false;
  box = {std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[1]), std::stoi(m[2])};
  return true;
}

class DesktopPetWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasXTools()) GTEST_SKIP() << "needs Xvfb, x11-utils, xdotool and libx11 (scripts/install-deps test)";
    display_ = std::make_unique<XDisplay>(1280, 800);
    ASSERT_TRUE(display_->ok()) << "the virtual X server did not start";
    // What every window manager has made before a game starts: the hint that asks for no frame.
    display_->Run("xprop -root -f _MOTIF_WM_HINTS 32c -set _MOTIF_WM_HINTS 0");
    // The player's desktop: a plain window over the whole screen, writing down each click it gets.
    clicks_ = folder_ / "clicks.txt";
    desktopPid_ = std::atoi(
        display_->Run("sh -c 'xev -geometry 1280x800+0+0 -event button > " + clicks_.string() + " & echo $!'")
            .c_str());
    ASSERT_GT(desktopPid_, 0);
    for (int i = 0; i < 100 && WindowId("Event Tester").empty(); ++i) Sleep(50);
    setenv("DISPLAY", display_->name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  }

  void TearDown() override {
    if (desktopPid_ > 0) kill(desktopPid_, SIGTERM);
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

  static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  // The id of the top-level window of that name, or "".
  std::string WindowId(const std::string& name) const {
    const std::string tree = display_->Run("xwininfo -root -tree");
    const std::regex pattern(R"((0x[0-9a-f]+) ")" + name + R"(")");
    std::smatch m;
    return std::regex_search(tree, m, pattern) ? m[1].str() : "";
  }

  int ClicksSeen() const {
    const std::string text = display_->Run("cat " + clicks_.string());
    int n = 0;
    for (std::size_t at = text.find("ButtonPress"); at != std::string::npos;
         at = text.find("ButtonPress", at + 1))
      ++n;
    return n;
  }

  void Click(int x, int y, int button = 1) const {
    display_->Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
                  std::to_string(button));
  }

  platform::Image Shoot(const std::string& name) const {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pompom_desktop_pet";
    std::filesystem::create_directories(dir);
    const platform::Image shot = display_->Screenshot();
    EXPECT_EQ(shot.width(), 1280) << "the screen could not be read";
    EXPECT_TRUE(platform::SavePng(shot, dir / name));
    return shot;
  }

  TempFolder folder_{"desktop_pet_window"};
  std::unique_ptr<XDisplay> display_;
  std::filesystem::path clicks_;
  int desktopPid_ = -1;
};

TEST_F(DesktopPetWindow, ShapedAboveTheOthersAndClickedThrough) {
  platform::sdl::Desktop desktop;
  platform::sdl::DesktopOptions options;
  options.sound = false;
  options.desktopPet = true;
  options.startAsPet = true;
  options.petWidth = scenes::DesktopPet::kWindowWidth;
  options.petHeight = scenes::DesktopPet::kWindowHeight;
  options.touchableLayers = {"PlayerAni"};
  ASSERT_TRUE(desktop.Open(options));
  platform::testing::HarnessOptions o;
  o.host = desktop.Host();
  o.dataDir = folder_ / "data";
  o.screenWidth = desktop.viewport().width;
  o.screenHeight = desktop.viewport().height;
  Harness h(o);
  ASSERT_TRUE(h.LoadScene(SceneNames::kDesktopPet));
  auto* pet = h.FindObjectOfType<scenes::DesktopPet>();
  ASSERT_NE(pet, nullptr);
  // Past the entrance, held still so the window stays where it is measured.
  h.StepSeconds(3.5);
  ASSERT_TRUE(desktop.petWindow());
  ASSERT_TRUE(h.engine().System<platform::DesktopWindow>().shaped);

  const std::string id = WindowId("Pompom");
  ASSERT_FALSE(id.empty());
  const std::string props = display_->Run("xprop -id " + id);
  EXPECT_NE(props.find("_NET_WM_STATE_ABOVE"), std::string::npos) << props;
  EXPECT_NE(props.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << props;
  // Flags 2 (decorations given), decorations 0.
  EXPECT_NE(props.find("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x0, 0x0"), std::string::npos) << props;

  const std::string info = display_->Run("xwininfo -shape -id " + id);
  Box window, shape;
  ASSERT_TRUE(ReadBox(info, "Window shape extents:", shape)) << info;
  const std::regex corner(
      R"(Absolute upper-left X:\s*(-?\d+)[\s\S]*Absolute upper-left Y:\s*(-?\d+)[\s\S]*Width:\s*(\d+)[\s\S]*Height:\s*(\d+))");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, corner)) << info;
  window = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
  EXPECT_EQ(window.width, scenes::DesktopPet::kWindowWidth);
  EXPECT_EQ(window.height, scenes::DesktopPet::kWindowHeight);
  // Standing on the bottom of the screen.
  EXPECT_EQ(window.y + window.height, 800);
  // The shape is the pet's outline: well inside the window, reaching its bottom where the feet are.
  EXPECT_LT(shape.width, window.width * 3 / 4) << info;
  EXPECT_LT(shape.height, window.height * 3 / 4) << info;
  EXPECT_GE(shape.y + shape.height, window.height - 12) << info;
  // Around the outline, inside the window's rectangle, the screen shows the desktop's white.
  platform::Image shot = Shoot("desktop_pet.png");
  ASSERT_EQ(shot.width(), 1280);
  const int left = shape.x - 2, right = shape.x + shape.width + 1, above = shape.y - 2;
  const int midX = shape.x + shape.width / 2, midY = shape.y + shape.height / 2;
  const struct {
    int x, y;
  } beside[] = {{3, 3}, {window.width - 4, 3}, {left, midY}, {right, midY}, {midX, above}};
  for (const auto& at : beside) {
    ASSERT_TRUE(at.x >= 0 && at.x < window.width && at.y >= 0 && at.y < window.height) << at.x << "," << at.y;
    const std::uint8_t* pixel = shot.Row(window.y + at.y) + (window.x + at.x) * 3;
    EXPECT_TRUE(pixel[0] > 240 && pixel[1] > 240 && pixel[2] > 240)
        << "the window's rectangle shows at " << at.x << "," << at.y << ": " << int{pixel[0]} << ","
        << int{pixel[1]} << "," << int{pixel[2]};
  }

  // An empty spot of the window's rectangle, and the corner of the outline's own box: both reach the desktop.
  const int before = ClicksSeen();
  Click(window.x + 6, window.y + 6);
  Click(window.x + shape.x + 1, window.y + shape.y + 1);
  for (int i = 0; i < 40 && ClicksSeen() < before + 2; ++i) Sleep(50);
  EXPECT_EQ(ClicksSeen(), before + 2) << "the clicks beside the pet did not reach the window beneath";

  // The pet's belly: the pet answers, the desktop hears nothing.
  auto* controller = h.FindObjectOfType<PetController>();
  ASSERT_NE(controller, nullptr);
  Click(window.x + shape.x + shape.width / 2, window.y + shape.y + shape.height * 2 / 3);
  int touched = 0;
  for (int i = 0; i < 30 && touched == 0; ++i) {
    h.Step();
    touched = controller->GetCurrentPartsType();
  }
  EXPECT_EQ(touched, 2) << "the pet did not answer a click on its belly";
  Sleep(200);
  EXPECT_EQ(ClicksSeen(), before + 2) << "a click on the pet fell through to the desktop";

  // A right-click opens the menu, and the window's shape takes it in.
  h.StepSeconds(1.5);
  Click(window.x + shape.x + shape.width / 2, window.y + shape.y + shape.height / 2, 3);
  h.StepSeconds(0.5);
  EXPECT_TRUE(pet->menuOpen());
  Box withMenu;
  ASSERT_TRUE(ReadBox(display_->Run("xwininfo -shape -id " + id), "Window shape extents:", withMenu));
  EXPECT_GT(withMenu.height, shape.height + 100);
  Shoot("desktop_pet_menu.png");

  // "Open the house": the game's own window comes back, framed and not kept above.
  ASSERT_TRUE(h.TapWidget("OpenHouse"));
  for (int i = 0; i < 30 && h.ActiveSceneName() != SceneNames::kGameScene; ++i) h.Step();
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameScene);
  EXPECT_FALSE(desktop.petWindow());
  const std::string game = WindowId("Pompom");
  ASSERT_FALSE(game.empty());
  const std::string gameProps = display_->Run("xprop -id " + game);
  EXPECT_EQ(gameProps.find("_NET_WM_STATE_ABOVE"), std::string::npos) << gameProps;
  Box gameWindow;
  ASSERT_TRUE(ReadBox(display_->Run("xwininfo -id " + game), "-geometry", gameWindow));
  EXPECT_EQ(gameWindow.width, 1280);
  h.StepSeconds(6);
  Shoot("house_after_the_pet.png");
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A player who left the pet on the desktop finds it there at the next start, without --desktop-pet; where
// windows cannot be shaped (here the off-screen driver) it says so and shows the pet in a plain small window.
TEST(DesktopPetRun, TheNextStartOpensThePetWhereThePlayerLeftIt) {
  TempFolder folder("desktop_pet_run");
  const std::filesystem::path data = folder / "data";
  std::filesystem::create_directories(data);
  platform::Prefs::OpenFile(data / platform::Prefs::kFileName).SetInt(scenes::DesktopPet::kModeKey, 1);
  const RunResult run = RunPompom(folder, "--data-dir " + data.string() + " --frames 40 --no-ads");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("The desktop pet's window cannot take the pet's shape with the 'offscreen' video "
                            "driver"),
            std::string::npos)
      << run.output;
  const platform::Prefs prefs = platform::Prefs::OpenFile(data / platform::Prefs::kFileName);
  EXPECT_EQ(prefs.GetInt(scenes::DesktopPet::kModeKey), 1);
  EXPECT_TRUE(prefs.HasKey(scenes::DesktopPet::kXKey)) << "it ran as the pet, which keeps its place";
}

}  // namespace
}  // namespace e2e
