// Gamepads as keys, with SDL's virtual joystick standing in for a pad: it is opened when it comes, its
// buttons, D-pad and stick press and release the keys they play (a key two controls hold stays held until
// both let go), the stick does not flicker near its threshold, and unplugging releases what it held.
#include "platform/sdl/sdl_gamepads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::sdl {
namespace {

class SdlGamepadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    // The last argument asks for no hats, so the D-pad reaches the pads as buttons.
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The test needs a handle of its own, because SDL sets virtual buttons and axes through an
    // open joystick.
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // Lets the pads see the device arrive and open it, and keeps those events out of the first
    // list a test compares.
    Pump();
  }
  // GoogleTest runs this after a skipped or failed SetUp too, hence the two guards. The Pump comes
  // after the detach and before the subsystem quits, so the pads still hear that the device is
  // gone.
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    Pump();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // The key events since the last call, as "+name" for a press and "-name" for a release.
  std::vector<std::string> Pump() {
    SDL_Event e;
    std::vector<InputEvent> out;
    while (SDL_PollEvent(&e)) pads.Handle(e, out);
    std::vector<std::string> keys;
    for (const InputEvent& k : out)
      keys.push_back((k.type == InputEvent::Type::KeyDown ? "+" : "-") + k.name);
    return keys;
  }
  std::vector<std::string> Button(SDL_GameControllerButton b, bool down) {
    // SDL only notes the new state here; the event appears when Pump polls.
    SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
    return Pump();
  }
  std::vector<std::string> Axis(SDL_GameControllerAxis a, int value) {
    SDL_JoystickSetVirtualAxis(joystick, a, static_cast<Sint16>(value));
    return Pump();
  }

  SdlGamepads pads;
  // -1 and a null joystick mean there is nothing left to give back; a test that unplugs the pad
  // itself must restore both.
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

using Keys = std::vector<std::string>;

TEST_F(SdlGamepadsTest, ButtonsPlayTheKeysTheGameKnows) {
  ASSERT_EQ(pads.count(), 1);
  struct Case {
    SDL_GameControllerButton button;
    const char* key;
  };
  // B and Back share "escape". Each button is let go before the next is pressed, otherwise the
  // second press of a shared key would add no event.
  for (const Case& c :
       {Case{SDL_CONTROLLER_BUTTON_A, "return"}, Case{SDL_CONTROLLER_BUTTON_B, "escape"},
        Case{SDL_CONTROLLER_BUTTON_BACK, "escape"}, Case{SDL_CONTROLLER_BUTTON_X, "space"},
        Case{SDL_CONTROLLER_BUTTON_START, "pause"}, Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "pageup"},
        Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "pagedown"}, Case{SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
        Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"}, Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
        Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"}}) {
    EXPECT_EQ(Button(c.button, true), Keys{std::string("+") + c.key}) << c.key;
    EXPECT_EQ(Button(c.button, false), Keys{std::string("-") + c.key}) << c.key;
  }
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_Y, true), Keys{}) << "a button with no key plays nothing";
}

TEST_F(SdlGamepadsTest, TheStickTipsPastHalfWayAndLetsGoBelowAThird) {
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000), Keys{}) << "resting near the middle";
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000), Keys{"+right"});
  // The same 12000 gave nothing from rest. It is about 37% of full travel, between the third that
  // releases and the half that presses, so the result depends on whether the key is already held.
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000), Keys{}) << "wobbling under the threshold keeps it";
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 8000), Keys{"-right"});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768), Keys{"+left"});
  // One jump from end to end gives two events, the release first, so left and right are not down
  // together.
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), (Keys{"-left", "+right"}));
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, -20000), Keys{"+up"}) << "the stick's y grows downwards";
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767), Keys{}) << "the right stick plays nothing";
}

TEST_F(SdlGamepadsTest, AKeyHeldByTwoControlsIsReleasedByTheLastAndUnpluggingReleasesAll) {
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), Keys{"+left"});
  // The D-pad already holds "left", so the stick joins as a second holder without another press.
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768), Keys{});
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), Keys{}) << "the stick still holds it";
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_A, true), Keys{"+return"});
  SDL_JoystickClose(joystick);
  // Tells TearDown that the joystick is already closed, as the -1 below does for the device.
  joystick = nullptr;
  SDL_JoystickDetachVirtual(device);
  device = -1;
  // The stick was still holding "left" and A was holding "return" when the pad went.
  EXPECT_EQ(Pump(), (Keys{"-left", "-return"}));
  EXPECT_EQ(pads.count(), 0);
}

}  // namespace
}  // namespace platform::sdl
