// Layout: the 1280 x 720 canvas scaled by screen height, anchors that keep widgets on their edge, nesting
// through widgets and plain objects, and the draw list a renderer walks.
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_panel.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform::ui_test {
namespace {

void ExpectRect(const UiRect& r, Vec2 min, Vec2 max) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.max.x, max.x, 1e-3f);
  EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

class UiLayoutTest : public UiFixture {
 protected:
  UiLayoutTest() : UiFixture({.screenWidth = 1920, .screenHeight = 1080}) {}
};

TEST_F(UiLayoutTest, ReferenceCanvasScalesByHeight) {
  // 200 x 100 at reference (300, 200) from the bottom-left corner.
  auto* w = Make<UISprite>("W", uiRoot, {0, 0}, {200, 100});
  w->rect.SetAnchored({0, 0}, {200, 100}, {300, 200});
  ExpectRect(ScreenRect(*w), {300, 225}, {600, 375});
  EXPECT_FLOAT_EQ(ui().canvasScale(), 1.5f);
  EXPECT_EQ(ui().canvasSize(), Vec2(1280, 720));
}

TEST_F(UiLayoutTest, TopRightAnchorStaysInTheCornerOnEveryScreen) {
  auto* corner = Make<UISprite>("Corner", uiRoot, {0, 0}, {0, 0});
  corner->rect.SetAnchored({1, 1}, {150, 75}, {-10, -10}, {1, 1});
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{1280, 720}, Case{1920, 1080}, Case{2560, 1080}, Case{1024, 768}}) {
    engine().screen.width = c.width;
    engine().screen.height = c.height;
    const float k = static_cast<float>(c.height) / 720.0f;
    const Vec2 max(static_cast<float>(c.width) - 10 * k, static_cast<float>(c.height) - 10 * k);
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    ExpectRect(ScreenRect(*corner), max - Vec2(150, 75) * k, max);
  }
}

TEST_F(UiLayoutTest, ChildrenFollowParentsAndPlainObjectsBetweenThem) {
  engine().screen = {.width = 1280, .height = 720};
  // Parent: 400 x 200 centred at (640, 360), scaled 2 about its centre -> (240, 160)-(1040, 560).
  auto* parent = Make<UIWidget>("Parent", uiRoot, {0, 0}, {400, 200});
  parent->transform().SetLocalScale({2, 2, 1});
  // Child stretched over the parent's right half.
  auto* child = Make<UISprite>("Child", parent->gameObject(), {0, 0}, {0, 0});
  child->rect.anchorMin = {0.5f, 0};
  child->rect.anchorMax = {1, 1};
  child->rect.offsetMin = child->rect.offsetMax = {0, 0};
  ExpectRect(ScreenRect(*parent), {240, 160}, {1040, 560});
  ExpectRect(ScreenRect(*child), {640, 160}, {1040, 560});

  // A plain object in between moves its subtree by its local position (in the parent's scaled space).
  GameObject& group = engine().CreateGameObject("Group", &parent->transform());
  group.transform().SetLocalPosition({10, 5, 0});
  child->transform().SetParent(&group.transform(), false);
  ExpectRect(ScreenRect(*child), {660, 170}, {1060, 570});

  // The widget's own local position moves it from its anchored place; tweens use this.
  child->transform().SetLocalPosition({-10, -5, 0});
  ExpectRect(ScreenRect(*child), {640, 160}, {1040, 560});
}

TEST_F(UiLayoutTest, DrawListIsOrderedAndCarriesInheritedAlpha) {
  auto* back = Make<UISprite>("Back", uiRoot, {0, 0}, {100, 100});
  back->depth = 3;
  auto* front = Make<UISprite>("Front", uiRoot, {0, 0}, {100, 100});
  front->depth = 7;
  front->color.a = 0.5f;
  Make<UILabel>("OnFront", front->gameObject(), {0, 0}, {50, 20})->depth = 8;
  auto* fader = Make<UiImage>("Fader", canvas, {0, 0}, {100, 100});
  fader->depth = -100;  // still above every toolkit widget
  fader->gameObject().AddComponent<CanvasGroup>()->alpha = 0.25f;
  auto* hidden = Make<UISprite>("Hidden", uiRoot, {0, 0}, {100, 100});
  hidden->gameObject().SetActive(false);

  std::vector<UiDrawItem> items;
  ui().CollectDrawList(items);
  std::vector<std::string> names;
  for (const UiDrawItem& item : items) names.push_back(item.widget->gameObject().name);
  EXPECT_EQ(names, (std::vector<std::string>{"Back", "Front", "OnFront", "Fader"}));
  ASSERT_EQ(items.size(), 4u);
  EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
  EXPECT_FLOAT_EQ(items[2].color.a, 0.5f) << "toolkit parents pass their alpha down";
  EXPECT_FLOAT_EQ(items[3].color.a, 0.25f);
}

}  // namespace
}  // namespace platform::ui_test
