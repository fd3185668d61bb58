// Input edges and held states, named buttons and axes, touches as a source reports them.
#include <gtest/gtest.h>

#include "platform/input/input.h"

#include <vector>

#include "platform/core/engine.h"

namespace platform {
namespace {

// Feeds made-up events and touches to Input and checks the edges, held states, buttons and axes it
// reports. Push only queues an event; BeginFrame applies the queue and ends the previous frame's
// edges, so a check belongs after BeginFrame. The last case leaves that call to the engine, whose
// RunFrame applies the queue before the behaviours update.
InputEvent Key(InputEvent::Type type, std::string name) {
  return InputEvent{type, {}, 0, std::move(name)};
}

TEST(Input, PointerEdgesLastOneFrameAndHeldStaysUntilRelease) {
  Input in;
  in.Push(InputEvent{InputEvent::Type::PointerDown, {10, 20}, 0, {}});
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_EQ(in.mousePosition(), Vec2(10, 20));
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  in.Push(InputEvent{InputEvent::Type::PointerUp, {30, 20}, 0, {}});
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButton(0));
  // A button number that was never pressed simply reads as not down.
  EXPECT_FALSE(in.GetMouseButtonDown(7));
}

TEST(Input, KeysDriveButtonsAndAxes) {
  Input in;
  in.Push(Key(InputEvent::Type::KeyDown, "return"));
  in.Push(Key(InputEvent::Type::KeyDown, "left"));
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown("return"));
  // The named button follows its key: "return" drives Submit but not Cancel.
  EXPECT_TRUE(in.GetButtonDown("Submit"));
  EXPECT_FALSE(in.GetButtonDown("Cancel"));
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), -1.0f);
  EXPECT_EQ(in.GetAxisRaw("Vertical"), 0.0f);
  // An unknown axis name reads as 0, the same as an axis at rest.
  EXPECT_EQ(in.GetAxisRaw("Nope"), 0.0f);
  // "left" has not been released, so "d" adds +1 to its -1 and the axis reads 0.
  in.Push(Key(InputEvent::Type::KeyDown, "d"));
  in.Push(Key(InputEvent::Type::KeyUp, "return"));
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonUp("Submit"));
  EXPECT_FALSE(in.GetKey("return"));
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 0.0f) << "left and right cancel";
}

TEST(Input, EndedTouchesDisappearAndOthersStandStill) {
  Input in;
  // An ended touch is still reported for one frame, so the count is 2 at first and 1 after the
  // next BeginFrame. The other touch gets no new report and turns from Began to Stationary.
  Touch touches[] = {{1, {5, 5}, {0, 0}, TouchPhase::Began, 1}, {2, {9, 9}, {1, 1}, TouchPhase::Ended, 1}};
  in.SetTouches(touches);
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 2);
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  // An index past the end gives a touch with finger 0, which is neither of the two ids set above.
  EXPECT_EQ(in.GetTouch(5).fingerId, 0);
}

// Records, in each Update, whether the pointer went down in that frame.
class PressWatcher : public Behaviour {
 public:
  std::vector<bool> downs;
  void Update() override { downs.push_back(Input::Of(engine()).GetMouseButtonDown(0)); }
};

TEST(Input, TheEngineAppliesQueuedEventsBeforeTheFramesUpdates) {
  Engine engine;
  auto* watcher = engine.CreateGameObject("Watcher").AddComponent<PressWatcher>();
  engine.RunFrame(1.0 / 30.0);
  Input::Of(engine).Push(InputEvent{InputEvent::Type::PointerDown, {5, 5}, 0, {}});
  EXPECT_FALSE(Input::Of(engine).GetMouseButtonDown(0)) << "queued until the next frame";
  engine.RunFrame(1.0 / 30.0);
  engine.RunFrame(1.0 / 30.0);
  // One entry per RunFrame: nothing before the push, the press in the frame after it, and no edge
  // in the third although the button is still held.
  EXPECT_EQ(watcher->downs, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(Input::Of(engine).GetMouseButton(0));
}

}  // namespace
}  // namespace platform
