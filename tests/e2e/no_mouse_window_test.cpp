// Playing in the window without a pointer: with the keyboard alone from the house to the hub, into a game
// and back; with a gamepad alone (SDL's virtual joystick) from the hub into the lane hopper, hopping,
// pausing and leaving. Screenshots show the focus ring where the focus is.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "minigames/hop/hop_game_controller.h"
#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_query.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/shared_window.h"

namespace e2e {
namespace {

using platform::testing::Harness;

std::string Focused(Harness& h) {
  const platform::GameObject* go = h.engine().System<platform::UiFocus>().focused();
  return go ? go->name : "";
}

bool RingShows(Harness& h) {
  platform::UiRect ring;
  return h.engine().System<platform::UiFocus>().RingRect(ring);
}

bool WaitForScene(Harness& h, const std::string& scene) {
  for (int i = 0; i < 300 && h.ActiveSceneName() != scene; ++i) h.Step();
  return h.ActiveSceneName() == scene;
}

// Pixels of the ring's bright band along the top edge of the focused stop: the ring is drawn.
int RingPixels(Harness& h, const platform::Image& shot) {
  platform::UiRect ring;
  if (!h.engine().System<platform::UiFocus>().RingRect(ring)) return 0;
  int n = 0;
  const int y0 = static_cast<int>(ring.max.y) + 6, y1 = static_cast<int>(ring.max.y) + 16;
  for (int y = y0; y < y1; ++y) {
    for (int x = static_cast<int>(ring.min.x); x < static_cast<int>(ring.max.x); ++x) {
      if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
      // The image's row 0 is the screen's bottom, as the screen's y is.
      n += PixelDistance(shot.GetPixel(x, y), platform::Rgba8{255, 214, 26, 255}) < 40 ? 1 : 0;
    }
  }
  return n;
}

class NoMouseWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop = SharedDesktop();
    if (!desktop) GTEST_SKIP() << "no offscreen OpenGL 3.3 window";
    scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  }
  std::unique_ptr<Harness> Start() {
    platform::testing::HarnessOptions options;
    options.host = desktop->Host();
    options.dataDir = folder.path() / "data";
    auto h = std::make_unique<Harness>(options);
    // No ad stands between a button and where it leads.
    h->ads().interstitial.SetInterstitialReady(false);
    h->ads().video.SetReady("video", false);
    return h;
  }
  // Saves the window's picture and checks that the ring shows in it.
  void Shoot(Harness& h, const std::string& name) {
    const platform::Image shot = h.Screenshot();
    ASSERT_EQ(shot.width(), 1280);
    EXPECT_TRUE(platform::SavePng(shot, folder / name));
    EXPECT_GT(RingPixels(h, shot), 20) << name << ": no ring round " << Focused(h);
  }
  // Tabs until the focus is on `name`.
  bool TabTo(Harness& h, const std::string& name) {
    for (int i = 0; i < 40 && Focused(h) != name; ++i) h.PressKey("tab");
    return Focused(h) == name;
  }

  platform::sdl::Desktop* desktop = nullptr;
  TempFolder folder{std::string("no-mouse-") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(NoMouseWindow, TheKeyboardAloneGoesFromTheHouseToTheHubIntoAGameAndBack) {
  auto run = Start();
  Harness& h = *run;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameScene));
  h.StepSeconds(6.5);
  EXPECT_FALSE(RingShows(h)) << "no ring before a key";
  h.PressKey("tab");
  EXPECT_EQ(Focused(h), "Head") << "in the house the focus starts on the pet";
  Shoot(h, "house-pet.png");
  ASSERT_TRUE(TabTo(h, "GamesButton"));
  Shoot(h, "house-games.png");
  h.PressKey("return");
  ASSERT_TRUE(WaitForScene(h, SceneNames::kGames));
  h.StepSeconds(1);
  // The promotion of other apps opens over the hub: its buttons alone take the focus.
  Shoot(h, "hub-promotion.png");
  ASSERT_TRUE(TabTo(h, "MoreClose"));
  h.PressKey("return");
  h.StepSeconds(0.5);
  Shoot(h, "hub.png");
  ASSERT_TRUE(TabTo(h, SceneNames::kGameMemory));
  h.PressKey("return");
  ASSERT_TRUE(WaitForScene(h, SceneNames::kGameMemory));
  h.StepSeconds(1);
  Shoot(h, "memory.png");
  h.PressKey("escape");
  ASSERT_TRUE(WaitForScene(h, SceneNames::kGames));
  h.StepSeconds(1);
  h.PressKey("escape");
  EXPECT_TRUE(WaitForScene(h, SceneNames::kGameScene));
}

// A pad's button pressed for a frame and let go.
void Tap(Harness& h, SDL_Joystick* pad, SDL_GameControllerButton button) {
  SDL_JoystickSetVirtualButton(pad, button, 1);
  h.Step();
  SDL_JoystickSetVirtualButton(pad, button, 0);
  h.Step();
}

// D-pad presses toward `name` until the focus is on it.
bool PadTo(Harness& h, SDL_Joystick* pad, const std::string& name) {
  platform::GameObject* target = h.Find(name);
  if (!target) return false;
  const platform::Vec2 goal = platform::WidgetScreenCenterOf(*target).value_or(platform::Vec2(0));
  for (int i = 0; i < 20 && Focused(h) != name; ++i) {
    platform::UiRect at;
    h.engine().System<platform::UiFocus>().RingRect(at);
    const platform::Vec2 d = goal - at.center();
    const bool across = std::abs(d.x) > std::abs(d.y);
    Tap(h, pad,
        across ? (d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
               : (d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  }
  return Focused(h) == name;
}

TEST_F(NoMouseWindow, AGamepadAlonePicksTheHopperInTheHubHopsPausesAndLeaves) {
  // An offscreen window never has the keyboard focus, without which SDL keeps a pad's events from it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(device);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  {
    auto run = Start();
    Harness& h = *run;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    h.StepSeconds(1);
    EXPECT_TRUE(h.Logged("Gamepad connected: Virtual Joystick") || desktop->input().gamepads().count() == 1);
    Tap(h, pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_TRUE(RingShows(h)) << "the first press shows the focus";
    if (Focused(h).rfind("More", 0) == 0) {
      // The promotion: the pad moves to its close button and presses it.
      ASSERT_TRUE(PadTo(h, pad, "MoreClose"));
      Tap(h, pad, SDL_CONTROLLER_BUTTON_A);
      h.StepSeconds(0.5);
    }
    ASSERT_TRUE(PadTo(h, pad, SceneNames::kGameHop));
    Shoot(h, "pad-hub.png");
    Tap(h, pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(WaitForScene(h, SceneNames::kGameHop));
    h.StepSeconds(1);
    EXPECT_EQ(Focused(h), "PlayButton") << "the start screen's likely choice";
    Shoot(h, "pad-hop-start.png");
    auto* game = h.FindObjectOfType<GameHop::HopGameController>();
    ASSERT_NE(game, nullptr);
    Tap(h, pad, SDL_CONTROLLER_BUTTON_A);
    h.StepSeconds(0.5);
    ASSERT_FALSE(game->isPaused);
    platform::GameObject* bunny = h.Find("Bunny");
    ASSERT_NE(bunny, nullptr);
    const float before = bunny->transform().position().x;
    // The stick forward: hops.
    for (int i = 0; i < 3; ++i) {
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
      h.Step(2);
      SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
      h.StepSeconds(0.4);
    }
    EXPECT_GT(bunny->transform().position().x, before + 1) << "the stick hops forward";
    EXPECT_FALSE(RingShows(h)) << "no ring over the play";
    Tap(h, pad, SDL_CONTROLLER_BUTTON_START);
    h.Step(3);
    EXPECT_TRUE(game->isPaused) << "Start pauses";
    Tap(h, pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Shoot(h, "pad-hop-paused.png");
    Tap(h, pad, SDL_CONTROLLER_BUTTON_START);
    h.Step(3);
    EXPECT_FALSE(game->isPaused) << "and plays on";
    Tap(h, pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(WaitForScene(h, SceneNames::kGames)) << "B is back";
  }
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(device);
}

}  // namespace
}  // namespace e2e
