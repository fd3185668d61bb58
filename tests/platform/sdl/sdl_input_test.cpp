// SDL events as the game sees them: pointer from the mouse and the first finger, touches with phases, the
// desktop pinch, key names, and presses that never vanish within a frame.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

using T = InputEvent::Type;

// Feeds hand-made SDL events to SdlInput and reads back what the game would get. Handle takes the
// events in; TakeEvents then hands out one frame's pointer and key events, and TakeTouches one
// frame's touches, returning false when there is nothing new. Each take stands for a frame, so the
// number and order of takes decide what a test sees. A take that delivers replaces the vector's
// old content, which lets the fixture reuse its vectors.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y down, unlike the
// pixels of the mouse events.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // Window, drawable and canvas are all 1280x720, so there are no bars or scaling and a position
  // differs from its event just by the turned y.
  WindowGeometry g{Letterbox(1280, 720), {1280, 720}, {1280, 720}};
  SdlInput input;
  std::vector<InputEvent> events;
  std::vector<Touch> touches;
};

TEST_F(SdlInputTest, KeysHaveTheEnginesNames) {
  EXPECT_EQ(KeyName(SDLK_ESCAPE), "escape");
  EXPECT_EQ(KeyName(SDLK_AC_BACK), "escape") << "the Android back key";
  EXPECT_EQ(KeyName(SDLK_RETURN), "return");
  EXPECT_EQ(KeyName(SDLK_KP_ENTER), "enter");
  EXPECT_EQ(KeyName(SDLK_LEFT), "left");
  EXPECT_EQ(KeyName(SDLK_a), "a");
  EXPECT_EQ(KeyName(SDLK_SPACE), "space");
  // The engine's button numbers are not SDL's: SDL's right button becomes 1, and a button without
  // a number gives -1.
  EXPECT_EQ(MouseButtonIndex(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(MouseButtonIndex(SDL_BUTTON_X1), -1);
}

TEST_F(SdlInputTest, MouseIsThePointerInScreenPixelsAndQuickClicksSpanTwoFrames) {
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 700), g);
  input.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 700), g);
  input.Handle(Key(SDL_KEYDOWN, SDLK_RETURN), g);
  input.TakeEvents(events);
  // Return was pressed after the mouse release but still arrives in this first frame; a release
  // that waits does not hold up the events behind it.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, T::PointerDown);
  // y is turned around: 720 - 700 = 20.
  EXPECT_EQ(events[0].position, Vec2(100, 20));
  EXPECT_EQ(events[1].type, T::KeyDown);
  input.TakeEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, T::PointerUp) << "the release comes a frame later";

  // Fed to the engine's input, the game sees the click and Enter as "Submit".
  Input engineInput;
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), g);
  input.Handle(Key(SDL_KEYDOWN, SDLK_RETURN), g);
  input.TakeEvents(events);
  for (InputEvent& e : events) engineInput.Push(e);
  // The pushed events have to be in before the frame begins, since the "down" queries answer for
  // that frame.
  engineInput.BeginFrame();
  EXPECT_TRUE(engineInput.GetMouseButtonDown(0));
  EXPECT_TRUE(engineInput.GetButtonDown("Submit"));
}

TEST_F(SdlInputTest, FingersAreTouchesAndTheFirstOneIsThePointer) {
  input.Handle(FingerEvent(SDL_FINGERDOWN, 11, 0.25f, 0.5f), g);
  ASSERT_TRUE(input.TakeTouches(touches));
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  // 0.25 * 1280 = 320 across, and (1 - 0.5) * 720 = 360 up.
  EXPECT_EQ(touches[0].position, Vec2(320, 360));
  EXPECT_FALSE(input.TakeTouches(touches)) << "nothing new: the engine keeps it stationary";

  input.Handle(FingerEvent(SDL_FINGERDOWN, 12, 0.75f, 0.5f), g);
  input.Handle(FingerEvent(SDL_FINGERMOTION, 11, 0.25f, 0.25f), g);
  ASSERT_TRUE(input.TakeTouches(touches));
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  // The finger went from 0.5 to 0.25 of the height, which is upwards, so the delta is +0.25 * 720
  // = 180.
  EXPECT_EQ(touches[0].deltaPosition, Vec2(0, 180));
  EXPECT_EQ(touches[1].phase, TouchPhase::Began);
  // SDL's id 12 becomes 1: the game gets small numbers in place of SDL's ids.
  EXPECT_EQ(touches[1].fingerId, 1);

  input.Handle(FingerEvent(SDL_FINGERUP, 11, 0.25f, 0.25f), g);
  ASSERT_TRUE(input.TakeTouches(touches));
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
  // Once anything changes the whole set is handed out, so the resting finger is listed too.
  EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);

  // The first take of pointer events in this test: the press, the move and the release have all
  // piled up. The release waits one more frame because its press is in this batch.
  input.TakeEvents(events);
  ASSERT_EQ(events.size(), 2u) << "the second finger does not move the pointer";
  EXPECT_EQ(events[0].type, T::PointerDown);
  EXPECT_EQ(events[1].type, T::PointerMove);
  input.TakeEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, T::PointerUp);
}

TEST_F(SdlInputTest, ATapQuickerThanAFrameBeginsInOneFrameAndEndsInTheNext) {
  input.Handle(FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f), g);
  input.Handle(FingerEvent(SDL_FINGERUP, 5, 0.5f, 0.5f), g);
  ASSERT_TRUE(input.TakeTouches(touches));
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  ASSERT_TRUE(input.TakeTouches(touches));
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
  // An ended touch is handed out once and then dropped.
  EXPECT_FALSE(input.TakeTouches(touches));
  input.TakeEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, T::PointerDown);
  input.TakeEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, T::PointerUp);
}

TEST_F(SdlInputTest, CtrlWheelPinchesTwoFingersAboutTheMouse) {
  // The mouse has to be placed first, because the pinch is centred on its last position.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 640;
  motion.motion.y = 360;
  input.Handle(motion, g);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1;
  // A wheel event carries no modifiers, so ctrl has to be set in SDL's own keyboard state, which
  // is shared by the whole process.
  SDL_SetModState(KMOD_LCTRL);
  input.Handle(wheel, g);
  ASSERT_TRUE(input.TakeTouches(touches));
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(touches[0].madeUp() && touches[1].madeUp()) << "they never drive the pointer";
  const float before = touches[1].position.x - touches[0].position.x;
  EXPECT_FLOAT_EQ((touches[0].position.x + touches[1].position.x) / 2, 640);
  input.Handle(wheel, g);
  ASSERT_TRUE(input.TakeTouches(touches));
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_GT(touches[1].position.x - touches[0].position.x, before) << "wheel up spreads the fingers";
  // Spreading about a fixed middle moves the left finger further left.
  EXPECT_LT(touches[0].deltaPosition.x, 0);
  bool ended = false;
  // No wheel event comes in here; the frames alone have to end the pinch. The touches are looked
  // at just when the take reports something new, as otherwise the vector may hold an earlier
  // frame.
  for (int frame = 0; frame < 20 && !ended; ++frame) {
    if (input.TakeTouches(touches)) ended = touches[0].phase == TouchPhase::Ended;
  }
  EXPECT_TRUE(ended) << "the made-up fingers lift when the wheel rests";
  // Needed for the plain scroll below, and it keeps ctrl from staying held for later tests.
  SDL_SetModState(KMOD_NONE);
  input.Handle(wheel, g);
  input.TakeEvents(events);
  ASSERT_FALSE(events.empty());
  // The motion from the start of the test was not taken until now, so the scroll is looked for at
  // the end of the batch.
  EXPECT_EQ(events.back().type, T::Scroll) << "without ctrl the wheel scrolls";
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

TEST_F(SdlInputTest, LosingTheFocusOrThePointerReleasesWhatIsHeld) {
  for (SDL_WindowEventID lost : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_LEAVE}) {
    // A new input for each kind of loss, so the second case does not start from what the first
    // left behind.
    SdlInput fresh;
    fresh.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100), g);
    // Taking the press first puts it in an earlier frame; the release can then arrive in the very
    // next take instead of being held back.
    fresh.TakeEvents(events);
    fresh.Handle(WindowEvent(lost), g);
    fresh.TakeEvents(events);
    ASSERT_EQ(events.size(), 1u) << lost;
    EXPECT_EQ(events[0].type, T::PointerUp);
    EXPECT_EQ(events[0].mouseButton, 0);
    // Nothing held, nothing to release a second time.
    fresh.Handle(WindowEvent(lost), g);
    fresh.TakeEvents(events);
    EXPECT_TRUE(events.empty()) << lost;
  }

  input.Handle(FingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.5f), g);
  input.TakeEvents(events);
  // The touch has to be handed out as begun before the focus goes, so that the next take can
  // report it as ended.
  ASSERT_TRUE(input.TakeTouches(touches));
  input.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), g);
  input.TakeEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, T::PointerUp);
  ASSERT_TRUE(input.TakeTouches(touches));
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace platform::sdl
