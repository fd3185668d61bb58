// Two-finger zoom: the pinch rule on both camera kinds with its limits, touch counts that do nothing, and
// the desktop's two ways of pinching (ctrl + wheel, real fingers) reaching it through SDL's input.
#include "pet/pinch_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/camera.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_input.h"
#include "platform/testing/harness.h"

namespace {

using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;
using platform::testing::Harness;

// Drives a PinchZoom sharing an object with a camera and reads the zoom back from that camera's
// fieldOfView or orthographicSize. Most tests go through Pinch, which gives the harness a
// ready-made pair of touches and reads the camera straight afterwards. The last test goes the long
// way, from SDL events through SdlInput and Feed into the engine's input. The numbers all follow
// one rule: the view changes by half a unit for each pixel the gap closes or opens, then is held
// to its limits.
class PinchZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GameObject& go = h.engine().CreateGameObject("Main Camera");
    camera = go.AddComponent<platform::Camera>();
    go.AddComponent<PinchZoom>();
    h.Step();
  }
  // Two touches `before` px apart that are `now` px apart this frame, moving along x.
  void Pinch(float before, float now) {
    // Each finger covers half the change, and its position minus its delta must give the old gap.
    // For 300 to 200, moved is -50: the fingers sit at 540 and 740 with deltas +50 and -50, so
    // they came from 490 and 790.
    const float moved = (now - before) / 2;
    const Touch pair[] = {{0, {640 - now / 2, 360}, {-moved, 0}, TouchPhase::Moved, 1},
                          {1, {640 + now / 2, 360}, {moved, 0}, TouchPhase::Moved, 1}};
    h.SetTouches(pair);
  }

  Harness h;
  platform::Camera* camera = nullptr;
};

TEST_F(PinchZoomTest, ClosingWidensThePerspectiveViewUpTo179Point9) {
  struct Case {
    float fieldOfView, before, now, expected;
  };
  // Closing by 100 px adds 50 degrees, so 60 becomes 110, and opening by 100 takes 50 away. The
  // last two cases would reach 200 and -80 and are held at 179.9 and 0.1.
  for (const Case c : {Case{60, 300, 200, 110}, Case{60, 200, 300, 10}, Case{150, 300, 200, 179.9f},
                       Case{20, 100, 300, 0.1f}}) {
    camera->fieldOfView = c.fieldOfView;
    Pinch(c.before, c.now);
    EXPECT_NEAR(camera->fieldOfView, c.expected, 1e-3f) << c.fieldOfView << " " << c.before << "->" << c.now;
  }
}

TEST_F(PinchZoomTest, ZoomingInStopsWhereWhatItKeepsInViewStillFitsWhole) {
  platform::GameObject& pet = h.engine().CreateGameObject("Pet");
  pet.transform().SetPosition({0, 0, 10});
  auto* zoom = camera->GetComponent<PinchZoom>();
  zoom->keepInView = &pet.transform();
  // An offset from the pet's position: the ball's centre is (0, 1, 10), level with the camera at
  // height 1 and 10 units straight ahead, which is the {0, 0, 10} passed to FieldOfViewToShow
  // below.
  zoom->keepCenter = {0, 1, 0};
  zoom->keepRadius = 1;
  camera->transform().SetPosition({0, 1, 0});
  camera->fieldOfView = 60;
  // Opening by 300 px asks for 60 - 150 degrees, far below zero, so only the kept ball can decide
  // where the view stops.
  Pinch(100, 400);
  const float fits = FieldOfViewToShow({0, 0, 10}, 1, camera->aspect());
  // A ball of radius 1 at distance 10 has a half angle of asin(1/10), so the whole view is about
  // 11.48 degrees.
  EXPECT_NEAR(fits, 2 * std::asin(0.1f) * platform::kRad2Deg, 1e-4f) << "straight ahead";
  EXPECT_GT(FieldOfViewToShow({0, 2, 10}, 1, 16.0f / 9), fits) << "off the axis it takes a wider view";
  EXPECT_EQ(FieldOfViewToShow({0, 0, -10}, 1, 16.0f / 9), PinchZoom::kMaxFieldOfView) << "behind";
  EXPECT_NEAR(camera->fieldOfView, fits, 1e-3f) << "spread all the way, the view stops at the ball";
  // Starting from the stopped value proves the excess of the earlier spread was dropped, not saved
  // up to be undone first.
  Pinch(300, 200);
  EXPECT_NEAR(camera->fieldOfView, fits + 50, 1e-3f) << "and widens again from there";
}

TEST_F(PinchZoomTest, SpreadingShrinksAnOrthographicViewDownTo0Point1) {
  camera->orthographic = true;
  camera->orthographicSize = 30;
  Pinch(100, 140);
  EXPECT_NEAR(camera->orthographicSize, 10, 1e-3f);
  // 10 - 50 would be negative, so the size stops at 0.1; the next pinch adds 50 to that and gives
  // 50.1.
  Pinch(100, 200);
  EXPECT_NEAR(camera->orthographicSize, 0.1f, 1e-4f);
  Pinch(200, 100);
  EXPECT_NEAR(camera->orthographicSize, 50.1f, 1e-3f) << "closing grows it again";
}

TEST_F(PinchZoomTest, OneOrThreeTouchesDoNothing) {
  camera->fieldOfView = 60;
  const Touch one[] = {{0, {600, 300}, {-40, 0}, TouchPhase::Moved, 1}};
  h.SetTouches(one);
  const Touch three[] = {{0, {500, 300}, {-50, 0}, TouchPhase::Moved, 1},
                         {1, {700, 300}, {50, 0}, TouchPhase::Moved, 1},
                         {2, {600, 500}, {0, 50}, TouchPhase::Moved, 1}};
  // Two of the three fingers move apart by 100 px, which as a pair would narrow the view by 50
  // degrees.
  h.SetTouches(three);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

// What the window feeds the engine each frame.
void Feed(platform::sdl::SdlInput& input, Harness& h) {
  std::vector<platform::InputEvent> events;
  input.TakeEvents(events);
  for (platform::InputEvent& e : events) platform::Input::Of(h.engine()).Push(std::move(e));
  std::vector<Touch> touches;
  // Touches are handed over only when TakeTouches reports some, and before the step, so that this
  // frame sees them.
  if (input.TakeTouches(touches)) platform::Input::Of(h.engine()).SetTouches(touches);
  h.Step();
}

TEST_F(PinchZoomTest, CtrlWheelAndTwoRealFingersReachItInTheWindow) {
  const platform::sdl::WindowGeometry g{platform::sdl::Letterbox(1280, 720), {1280, 720}, {1280, 720}};
  camera->fieldOfView = 60;
  platform::sdl::SdlInput input;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1;
  // The modifier state is global to SDL, not part of the event, so it has to be set before Handle
  // and cleared again before the finger events.
  SDL_SetModState(KMOD_LCTRL);
  input.Handle(wheel, g);
  Feed(input, h);
  input.Handle(wheel, g);
  Feed(input, h);
  SDL_SetModState(KMOD_NONE);
  const float afterWheel = camera->fieldOfView;
  EXPECT_GT(afterWheel, 60) << "wheel down closes the made-up fingers: the view widens";
  for (int i = 0; i < 20; ++i) Feed(input, h);  // the made-up fingers lift

  auto finger = [](Uint32 type, SDL_FingerID id, float x) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = 0.5f;
    return e;
  };
  input.Handle(finger(SDL_FINGERDOWN, 1, 0.3f), g);
  input.Handle(finger(SDL_FINGERDOWN, 2, 0.7f), g);
  // A frame with both fingers down comes first, so that the motion below is a change from a known
  // gap.
  Feed(input, h);
  input.Handle(finger(SDL_FINGERMOTION, 1, 0.25f), g);
  input.Handle(finger(SDL_FINGERMOTION, 2, 0.75f), g);
  Feed(input, h);
  // Finger x is a fraction of the window's width: the gap goes from 0.4 to 0.5 of 1280 px, 128 px
  // wider, which narrows the view by 64 degrees.
  EXPECT_NEAR(camera->fieldOfView, afterWheel - 0.5f * 0.1f * 1280, 0.5f) << "fingers spreading narrow it";
}

}  // namespace
