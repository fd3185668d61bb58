// The toolkit's pointer: clicks need press and release on the same button, press listeners hear both edges,
// and only active, enabled hit boxes are hit, topmost first.
#include <gtest/gtest.h>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_event_listener.h"
#include "platform/ui/ui_panel.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform::ui_test {
namespace {

// Toolkit input is tested by moving, pressing and releasing the harness pointer over one bound
// button, or by asking UICamera::Raycast directly which object is hit. A bound click shows up as
// text in receiver->got. The button is built by an initializer that uses sprite, so sprite must be
// declared before it. The receiver and the toolkit root come from the base fixture and exist by
// then.
class ToolkitPointerTest : public UiFixture {
 protected:
  // A 200 x 100 button centred on the screen (640, 360), bound to Receiver.SelectBG("2").
  UISprite* sprite = Make<UISprite>("Button", uiRoot, {0, 0}, {200, 100});
  UIButton* button = [this] {
    UIButton* b = sprite->gameObject().AddComponent<UIButton>();
    b->binding = UiBinding{"SelectBG", &receiver->gameObject(), "2"};
    return b;
  }();
  int listenerClicks = 0;
};

TEST_F(ToolkitPointerTest, ClickNeedsPressAndReleaseOnTheButton) {
  button->onClick.push_back([this] { ++listenerClicks; });
  // The button spans x 540 to 740 and y 310 to 410, so alsoOn is near its corner but still inside,
  // while off is well outside.
  const Vec2 on{640, 360}, alsoOn{720, 400}, off{100, 100};
  struct Case {
    Vec2 down, up;
    bool clicks;
  };
  for (const Case& c :
       {Case{on, on, true}, Case{on, alsoOn, true}, Case{on, off, false}, Case{off, on, false}}) {
    // Both records are reset for each case, so a click from one case cannot satisfy the next.
    receiver->got.clear();
    listenerClicks = 0;
    h.PointerDown(c.down);
    h.PointerUp(c.up);
    // The binding and the onClick handler are checked separately, as one click must run both, each
    // once.
    EXPECT_EQ(receiver->got, c.clicks ? std::vector<std::string>{"SelectBG 2"} : std::vector<std::string>{})
        << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
    EXPECT_EQ(listenerClicks, c.clicks ? 1 : 0);
  }
}

TEST_F(ToolkitPointerTest, ReleasingOutsideAfterWanderingBackStillClicks) {
  h.PointerDown({640, 360});
  // Leaving the button while pressed does not cancel the click; what counts is where the pointer
  // is at the release.
  h.PointerMove({10, 10});
  h.PointerMove({650, 370});
  h.PointerUp({650, 370});
  EXPECT_EQ(receiver->got, std::vector<std::string>{"SelectBG 2"});
}

TEST_F(ToolkitPointerTest, PressListenerHearsDownAndUpWhereverTheReleaseIs) {
  std::vector<std::string> events;
  UIEventListener::Get(sprite->gameObject()).onPress = [&events](GameObject& go, bool pressed) {
    events.push_back(go.name + (pressed ? " down" : " up"));
  };
  h.PointerDown({640, 360});
  EXPECT_EQ(events, std::vector<std::string>{"Button down"});
  // The release is far from the button, yet the object that was pressed still hears it, so a
  // listener can rely on getting an "up" for its "down".
  h.PointerUp({5, 5});
  EXPECT_EQ(events, (std::vector<std::string>{"Button down", "Button up"}));
}

TEST_F(ToolkitPointerTest, AListenerGivesAPlainWidgetAHitBox) {
  auto* area = Make<UIWidget>("Area", uiRoot, {-400, 0}, {100, 100});
  UICamera* camera = UICamera::current(engine());
  ASSERT_NE(camera, nullptr);
  // The point is the centre of the area (640 - 400 = 240), but a bare widget has no hit box.
  // Adding a listener is enough to give it one.
  EXPECT_EQ(camera->Raycast({240, 360}), nullptr);
  UIEventListener::Get(area->gameObject());
  EXPECT_EQ(camera->Raycast({240, 360}), &area->gameObject());
}

TEST_F(ToolkitPointerTest, InactiveDisabledAndSwitchedOffButtonsAreNotHit) {
  UICamera& camera = *UICamera::current(engine());
  const Vec2 on{640, 360};
  // Establishes that the button is hit at first, so each miss below comes from the one switch that
  // was changed.
  ASSERT_EQ(camera.Raycast(on), &sprite->gameObject());

  sprite->gameObject().SetActive(false);
  EXPECT_EQ(camera.Raycast(on), nullptr);
  sprite->gameObject().SetActive(true);

  sprite->SetEnabled(false);
  EXPECT_EQ(camera.Raycast(on), nullptr);
  sprite->SetEnabled(true);

  button->SetIsEnabled(false);
  EXPECT_EQ(camera.Raycast(on), nullptr);
  h.Tap(on);
  EXPECT_TRUE(receiver->got.empty());
  // Disabling also shows on screen: the sprite takes the disabled colour.
  EXPECT_EQ(sprite->color, button->disabledColor);

  // Switched on again so that the inactive root is the only cause left for the last miss.
  button->SetIsEnabled(true);
  uiRoot.SetActive(false);
  EXPECT_EQ(camera.Raycast(on), nullptr);
}

TEST_F(ToolkitPointerTest, TopmostByPanelDepthThenDepthThenCreation) {
  auto* cover = Make<UISprite>("Cover", uiRoot, {0, 0}, {300, 300});
  // The listener gives the cover a hit box; without one it could not compete with the button.
  UIEventListener::Get(cover->gameObject());
  UICamera& camera = *UICamera::current(engine());
  const Vec2 on{640, 360};
  EXPECT_EQ(camera.Raycast(on), &cover->gameObject()) << "equal depth: the later widget";
  // Depth outranks creation order, so the earlier sprite now wins.
  sprite->depth = 5;
  EXPECT_EQ(camera.Raycast(on), &sprite->gameObject());

  // A widget in a deeper panel beats any depth in a shallower one.
  auto* panel = Make<UIPanel>("Panel", uiRoot, {0, 0}, {400, 400});
  panel->depth = 1;
  // Passing false keeps the cover's local placement, and the panel is centred too, so the cover
  // stays over the test point.
  cover->transform().SetParent(&panel->transform(), false);
  EXPECT_EQ(camera.Raycast(on), &cover->gameObject());

  h.Tap(on);
  // Only the topmost object gets the tap, so it does not fall through to the button below.
  EXPECT_TRUE(receiver->got.empty()) << "the cover takes the tap";
}

TEST_F(ToolkitPointerTest, ClippingPanelHidesChildrenOutsideItsRegion) {
  auto* panel = Make<UIPanel>("Panel", uiRoot, {0, 0}, {100, 100});
  // The clip region spans x 590 to 690, narrower than the button's 540 to 740, so x = 720 is on
  // the button but cut off.
  panel->clipping = true;
  sprite->transform().SetParent(&panel->transform(), false);
  UICamera& camera = *UICamera::current(engine());
  EXPECT_EQ(camera.Raycast({640, 360}), &sprite->gameObject());
  EXPECT_EQ(camera.Raycast({720, 360}), nullptr) << "inside the button, outside the clip region";
  // Moves the region to x 670 to 770, which now takes in 720 while the button itself stays put.
  panel->clipOffset = {80, 0};
  EXPECT_EQ(camera.Raycast({720, 360}), &sprite->gameObject());
}

TEST_F(ToolkitPointerTest, HoverAndPressTintTheButtonAndRestoreIt) {
  // Read before the pointer moves, because hovering already changes the colour.
  const Color normal = sprite->color;
  h.PointerMove({640, 360});
  EXPECT_EQ(sprite->color, button->hover);
  EXPECT_EQ(UICamera::current(engine())->hoveredObject.get(), &sprite->gameObject());
  h.PointerDown({640, 360});
  EXPECT_EQ(sprite->color, button->pressed);
  h.PointerUp({10, 10});
  // Releasing away from the button ends both press and hover, so the first colour returns, not the
  // hover tint.
  EXPECT_EQ(sprite->color, normal);
}

}  // namespace
}  // namespace platform::ui_test
