// The keyboard and gamepad focus: hidden until a key, Tab in reading order, Enter presses by a tap, the
// pointer hides it, a dialog keeps it to its own buttons, a game steering with the arrows keeps them, world
// stops are touched with Space, a shortcut key presses its button while a tap could reach it, and a stop that
// takes the focus gets it once it is on the screen.
#include "platform/ui/ui_focus.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_button.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform::ui_test {
namespace {

// Reads an axis every frame, as a game steering with the arrows does.
class Steerer : public Behaviour {
 public:
  float last = 0;
  void Update() override { last = Input::Of(engine()).GetAxisRaw("Horizontal"); }
};

// Where the pointer went down, as a game reading taps on the world sees it.
class TapRecorder : public Behaviour {
 public:
  std::vector<Vec2> downs;
  void Update() override {
    const Input& input = Input::Of(engine());
    if (input.GetMouseButtonDown(0)) downs.push_back(input.mousePosition());
  }
};

class UiFocusTest : public UiFixture {
 protected:
  UIButton& AddButton(const std::string& name, Vec2 center, Vec2 size, const std::string& parameter,
                      int depth = 0) {
    UISprite* sprite = Make<UISprite>(name, uiRoot, center, size);
    sprite->depth = depth;
    UIButton* b = sprite->gameObject().AddComponent<UIButton>();
    b->binding = UiBinding{"SelectBG", &receiver->gameObject(), parameter};
    return *b;
  }
  // A full-screen veil and two buttons over it; the second is the dialog's likely choice.
  void OpenDialog() {
    UISprite* veil = Make<UISprite>("Veil", uiRoot, {0, 0}, {10, 10});
    veil->rect.SetStretch();
    veil->raycastTarget = true;
    veil->depth = 10;
    AddButton("No", {-150, -100}, {200, 80}, "no", 11);
    AddButton("Yes", {150, -100}, {200, 80}, "yes", 11).gameObject().AddComponent<Focusable>()->priority = 1;
    h.Step();
  }
  std::string Focused() {
    GameObject* go = focus().focused();
    return go ? go->name : "";
  }
  void Press(const std::string& key) { h.PressKey(key); }
  void ShiftTab() {
    h.engine().System<Input>().Push(InputEvent{InputEvent::Type::KeyDown, {}, 0, "left shift"});
    h.PressKey("tab");
    h.engine().System<Input>().Push(InputEvent{InputEvent::Type::KeyUp, {}, 0, "left shift"});
    h.Step();
  }
  UiFocus& focus() { return engine().System<UiFocus>(); }

  // Top row: A B; below: Play, larger, so the focus starts there.
  UIButton& a = AddButton("A", {-300, 200}, {160, 80}, "a");
  UIButton& b = AddButton("B", {300, 200}, {160, 80}, "b");
  UIButton& play = AddButton("Play", {0, -50}, {320, 120}, "play");
  bool started = [this] {
    h.Step();
    return true;
  }();
};

TEST_F(UiFocusTest, TheFirstKeyShowsTheLikeliestButtonAndTabWalksTheScreenInReadingOrder) {
  UiRect ring;
  EXPECT_FALSE(focus().RingRect(ring));
  Press("tab");
  EXPECT_EQ(Focused(), "Play");
  ASSERT_TRUE(focus().RingRect(ring));
  EXPECT_EQ(ring, ScreenRect(*play.GetComponent<UISprite>()));
  std::vector<std::string> walked;
  for (int i = 0; i < 4; ++i) {
    Press("tab");
    walked.push_back(Focused());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"A", "B", "Play", "A"}));
  ShiftTab();
  EXPECT_EQ(Focused(), "Play");
  // Arrows: from Play up to the nearer of the top row, then across.
  Press("up");
  EXPECT_EQ(Focused(), "A");
  Press("right");
  EXPECT_EQ(Focused(), "B");
  EXPECT_TRUE(receiver->got.empty()) << "moving presses nothing";
}

TEST_F(UiFocusTest, EnterTapsTheFocusedButtonAndThePointerHidesTheRing) {
  Press("tab");
  Press("tab");
  ASSERT_EQ(Focused(), "A");
  Press("return");
  h.Step(2);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"SelectBG a"});
  UiRect ring;
  EXPECT_TRUE(focus().RingRect(ring)) << "a press of the focus's own is no pointer use";
  h.PointerMove({5, 5});
  EXPECT_FALSE(focus().RingRect(ring));
  // Hidden, Enter shows the focus again rather than pressing what the player cannot see.
  receiver->got.clear();
  Press("return");
  h.Step(2);
  EXPECT_TRUE(receiver->got.empty());
  EXPECT_TRUE(focus().RingRect(ring));
}

TEST_F(UiFocusTest, AnOpenDialogKeepsTheFocusToItsButtonsStartingOnItsLikelyChoice) {
  Press("tab");
  ASSERT_EQ(Focused(), "Play");
  OpenDialog();
  EXPECT_TRUE(focus().dialogOpen());
  EXPECT_EQ(Focused(), "Yes") << "the covered button gives way to the dialog's";
  std::vector<std::string> walked;
  for (int i = 0; i < 3; ++i) {
    Press("tab");
    walked.push_back(Focused());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"No", "Yes", "No"}));
  Press("return");
  h.Step(2);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"SelectBG no"});
}

TEST_F(UiFocusTest, ArrowsBelongToAGameSteeringWithThemUnlessADialogIsOpen) {
  auto* steerer = engine().CreateGameObject("Steerer").AddComponent<Steerer>();
  h.Step();
  Press("tab");
  ASSERT_EQ(Focused(), "Play");
  Press("up");
  UiRect ring;
  EXPECT_FALSE(focus().RingRect(ring)) << "an arrow in play goes back to playing";
  Press("return");
  h.Step(2);
  EXPECT_TRUE(receiver->got.empty()) << "Enter in play is the game's";
  OpenDialog();
  Press("tab");
  Press("left");
  EXPECT_EQ(Focused(), "No");
  (void)steerer;
}

TEST_F(UiFocusTest, SpaceTouchesTheFocusedWorldStopOrTheLikeliestAndADialogHidesThem) {
  GameObject& eye = engine().CreateGameObject("Eye");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>();
  auto* recorder = engine().CreateGameObject("Recorder").AddComponent<TapRecorder>();
  GameObject& head = engine().CreateGameObject("Head");
  head.transform().SetPosition({0, 1, 5});
  head.AddComponent<Focusable>()->priority = 1;
  GameObject& feet = engine().CreateGameObject("Feet");
  feet.transform().SetPosition({0, -1.5f, 5});
  feet.AddComponent<Focusable>();
  h.Step();
  const Vec2 headAt(Camera::main(engine())->WorldToScreenPoint(head.transform().position()));
  const Vec2 feetAt(Camera::main(engine())->WorldToScreenPoint(feet.transform().position()));

  Press("space");
  h.Step();
  ASSERT_EQ(recorder->downs.size(), 1u);
  EXPECT_EQ(recorder->downs[0], headAt) << "nothing focused: the likeliest world stop";
  Press("tab");
  EXPECT_EQ(Focused(), "Head") << "a world stop's priority beats the buttons' size";
  while (Focused() != "Feet") Press("tab");
  Press("space");
  h.Step();
  ASSERT_EQ(recorder->downs.size(), 2u);
  EXPECT_EQ(recorder->downs[1], feetAt);
  EXPECT_TRUE(receiver->got.empty());

  OpenDialog();
  recorder->downs.clear();
  Press("space");
  h.Step();
  EXPECT_TRUE(recorder->downs.empty()) << "the veil covers the world";
}

TEST_F(UiFocusTest, AButtonCoveredAtItsCentreIsNoStop) {
  // A card lying over A, not the whole screen: no veil, but a tap at A's centre would hit the card.
  UISprite* card = Make<UISprite>("Card", uiRoot, {-300, 200}, {300, 200});
  card->raycastTarget = true;
  card->depth = 5;
  h.Step();
  std::vector<std::string> walked;
  for (int i = 0; i < 3; ++i) {
    Press("tab");
    walked.push_back(Focused());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"Play", "B", "Play"}));
}

TEST_F(UiFocusTest, AShortcutPressesItsButtonWhileATapCouldReachIt) {
  b.gameObject().AddComponent<Focusable>()->shortcut = "pause";
  h.Step();
  Press("pause");
  h.Step(2);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"SelectBG b"});
  OpenDialog();
  receiver->got.clear();
  Press("pause");
  h.Step(2);
  EXPECT_TRUE(receiver->got.empty()) << "under the dialog's veil";
}

TEST_F(UiFocusTest, AStopThatTakesTheFocusGetsItOnceOnScreenAndItsRingCoversItsWorldSize) {
  GameObject& eye = engine().CreateGameObject("Eye");
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>();
  GameObject& card = engine().CreateGameObject("Card");
  card.transform().SetPosition({0, 0, -50});
  auto* stop = card.AddComponent<Focusable>();
  stop->worldSize = {1, 2};
  Press("tab");
  ASSERT_EQ(Focused(), "Play");
  stop->TakeFocus();
  h.Step();
  EXPECT_EQ(Focused(), "Play") << "behind the camera it waits";
  card.transform().SetPosition({0, 1, 5});
  h.Step();
  EXPECT_EQ(Focused(), "Card");
  const Camera& camera = *Camera::main(engine());
  const Vec3 centre = camera.WorldToScreenPoint({0, 1, 5});
  const Vec3 corner = camera.WorldToScreenPoint({0.5f, 2, 5});
  UiRect ring;
  ASSERT_TRUE(focus().RingRect(ring));
  EXPECT_NEAR(ring.size().x, 2 * std::abs(corner.x - centre.x), 0.5f);
  EXPECT_NEAR(ring.size().y, 2 * std::abs(corner.y - centre.y), 0.5f);
  Press("tab");
  EXPECT_NE(Focused(), "Card") << "taken once, the focus moves on as usual";
}

}  // namespace
}  // namespace platform::ui_test
