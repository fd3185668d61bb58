// The engine UI's event system: "pointer over an element" sees only engine UI raycast targets under groups
// that block raycasts, and clicks reach buttons through their labels when everything above is interactable.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_button.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform::ui_test {
namespace {

// The tests lay out elements around the canvas centre, drive the harness pointer, and ask the
// EventSystem what it hit or the receiver what was called. The screen centre is (640, 360) and y
// grows upwards, so an offset of (0, 250) lies at (640, 610). The canvas, event system and
// receiver come from the shared fixture. Hover is judged at the pointer's current place, so OverAt
// moves the pointer before it asks.
class EventSystemTest : public UiFixture {
 protected:
  EventSystem& events() { return *EventSystem::current(engine()); }
  bool OverAt(Vec2 p) {
    h.PointerMove(p);
    return events().IsPointerOverGameObject();
  }
};

TEST_F(EventSystemTest, PointerOverElementOnlyForEngineUiRaycastTargets) {
  auto* image = Make<UiImage>("Image", canvas, {-300, 0}, {100, 100});  // around (340, 360)
  auto* plain = Make<UiImage>("Plain", canvas, {0, 0}, {100, 100});     // around (640, 360)
  plain->raycastTarget = false;
  auto* toolkit = Make<UISprite>("Sprite", uiRoot, {300, 0}, {100, 100});  // around (940, 360)
  // The button makes the sprite clickable in the toolkit, so the miss below is not for lack of
  // something to hit.
  toolkit->gameObject().AddComponent<UIButton>();
  GameObject& groupObject = engine().CreateGameObject("Group", &canvas.transform());
  auto* seeThrough = groupObject.AddComponent<CanvasGroup>();
  seeThrough->blocksRaycasts = false;
  Make<Text>("Label", groupObject, {0, 250}, {200, 50});  // around (640, 610)

  EXPECT_TRUE(OverAt({340, 360}));
  EXPECT_FALSE(OverAt({640, 360})) << "raycastTarget off";
  EXPECT_FALSE(OverAt({940, 360})) << "toolkit widgets are not engine UI elements";
  EXPECT_FALSE(OverAt({640, 610})) << "under a group that lets raycasts through";
  EXPECT_FALSE(OverAt({20, 20})) << "nothing there";
  // Changing this one flag turns the miss into a hit, so the group alone was what hid the label.
  seeThrough->blocksRaycasts = true;
  EXPECT_TRUE(OverAt({640, 610}));
  image->gameObject().SetActive(false);
  EXPECT_FALSE(OverAt({340, 360}));
}

TEST_F(EventSystemTest, ButtonClickComesThroughItsLabelAndCallsTheBinding) {
  auto* image = Make<UiImage>("Store", canvas, {0, 0}, {200, 80});
  auto* button = image->gameObject().AddComponent<Button>();
  button->binding = UiBinding{"ChangeState", &receiver->gameObject(), ""};
  // The label lies over the middle of the image, so the tap lands on it and has to find the Button
  // on its parent.
  Make<Text>("Label", image->gameObject(), {0, 0}, {180, 60});

  h.Tap({640, 360});
  EXPECT_EQ(receiver->got, std::vector<std::string>{"ChangeState"});
  // The selection is the button's object, not the label that was hit.
  EXPECT_EQ(events().currentSelectedGameObject.get(), &image->gameObject());

  h.PointerDown({640, 360});
  h.PointerUp({10, 10});
  // The count stays at 1 from the first tap, because a click needs both press and release on the
  // button.
  EXPECT_EQ(receiver->got.size(), 1u) << "released elsewhere";
  h.PointerDown({10, 10});
  h.PointerUp({640, 360});
  EXPECT_EQ(receiver->got.size(), 1u) << "pressed elsewhere";
  // Pressing on empty space clears the selection, and releasing over the button does not set it
  // again.
  EXPECT_EQ(events().currentSelectedGameObject.get(), nullptr);
}

TEST_F(EventSystemTest, NonInteractableButtonsOrGroupsTakeNoClick) {
  auto* image = Make<UiImage>("Store", canvas, {0, 0}, {200, 80});
  auto* button = image->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.push_back([&clicks] { ++clicks; });
  // The group sits on the canvas, an ancestor of the button, so its switch has to reach down to
  // it.
  auto* group = canvas.AddComponent<CanvasGroup>();

  button->interactable = false;
  h.Tap({640, 360});
  // A button that takes no clicks still counts as being under the pointer.
  EXPECT_TRUE(events().IsPointerOverGameObject()) << "still over an element";
  button->interactable = true;
  // The button is interactable again here, so the group alone must stop this tap.
  group->interactable = false;
  h.Tap({640, 360});
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  h.Tap({640, 360});
  // The two blocked taps left no trace; only the last one counts.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::ui_test
