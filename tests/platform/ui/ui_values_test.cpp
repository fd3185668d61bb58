// Values that widgets hold and animate: clamped bars and sliders, drag scrolling, fades and spin.
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_event_listener.h"
#include "platform/ui/ui_fader.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_spin.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform::ui_test {
namespace {

using UiValuesTest = UiFixture;

// Sets values on widgets directly, or through pointer input and stepped time, and reads back the
// value, colour, position or rotation that results. The fixture supplies the engine, the uiRoot
// and canvas parents and the harness h, which delivers the pointer events and advances time.
// Nothing fades or spins until a test steps the harness; the fade test counts 30 steps to the
// second. Order matters in the pointer tests, where a press must land on the widget before the
// moves that drag it.
TEST_F(UiValuesTest, ProgressBarAndSliderValuesClamp) {
  auto* fill = Make<UISprite>("Fill", uiRoot, {0, 0}, {100, 10});
  auto* bar = engine().CreateGameObject("Bar").AddComponent<UIProgressBar>();
  bar->foreground = fill;
  auto* slider = Make<UiImage>("Slider", canvas, {0, 0}, {100, 10})->gameObject().AddComponent<Slider>();
  slider->minValue = 10;
  slider->maxValue = 20;
  slider->wholeNumbers = true;
  struct Case {
    float in, bar, slider;
  };
  // The four inputs cover both ranges at once: -3 is below both, 0.25 fits the bar but is under
  // the slider's minimum of 10, 14.6 is over the bar's 1 and rounds to 15 on the slider, and 99 is
  // over both.
  for (const Case& c : {Case{-3, 0, 10}, Case{0.25f, 0.25f, 10}, Case{14.6f, 1, 15}, Case{99, 1, 20}}) {
    bar->SetValue(c.in);
    slider->SetValue(c.in);
    EXPECT_FLOAT_EQ(bar->value(), c.bar) << c.in;
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.bar) << c.in;
    EXPECT_FLOAT_EQ(slider->value(), c.slider) << c.in;
  }
}

TEST_F(UiValuesTest, SliderFollowsThePointerAlongItsTrack) {
  // Track from x = 540 to 740 on screen.
  auto* track = Make<UISprite>("Track", uiRoot, {0, 0}, {200, 20});
  auto* slider = track->gameObject().AddComponent<UISlider>();
  std::vector<float> changes;
  slider->onChange.push_back([&changes](float v) { changes.push_back(v); });
  // (590 - 540) / 200 = 0.25, so the press alone sets the value, before any move.
  h.PointerDown({590, 360});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // This point is also well above or below the 20-high track, so the slider must keep following
  // the pointer that pressed it.
  h.PointerMove({1000, 300});
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "dragging off the end clamps";
  h.PointerUp({1000, 300});
  // The exact list also shows that releasing at the last position reports no further change.
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f}));
}

TEST_F(UiValuesTest, DragScrollMovesPanelAndClipOffsetByTheDrag) {
  auto* panel = Make<UIPanel>("Pages", uiRoot, {0, 0}, {480, 300});
  panel->clipping = true;
  panel->movement = ScrollMovement::Horizontal;
  auto* page = Make<UISprite>("Page", panel->gameObject(), {0, 0}, {480, 300});
  page->gameObject().AddComponent<UIDragScrollView>();
  int clicks = 0;
  UIEventListener::Get(page->gameObject()).onClick = [&clicks](GameObject&) { ++clicks; };

  h.PointerDown({700, 360});
  h.PointerMove({600, 380});
  h.PointerMove({460, 400});
  h.PointerUp({460, 400});
  EXPECT_FLOAT_EQ(panel->clipOffset.x, 240.0f) << "the finger went 240 to the left";
  EXPECT_FLOAT_EQ(panel->clipOffset.y, 0.0f) << "horizontal only";
  // The panel moves by the opposite of its clip offset, and the two cancel out on screen.
  EXPECT_FLOAT_EQ(panel->transform().localPosition().x, -240.0f);
  EXPECT_EQ(clicks, 0) << "a scroll is not a click";
  // The clip region stayed put while the page moved under it.
  EXPECT_EQ(UICamera::current(engine())->Raycast({420, 360}), &page->gameObject());
  // The clip region spans x 400 to 880 and the moved page 160 to 640. So 420 lies in both, while
  // 300 is on the page but clipped away and must not be hit.
  EXPECT_EQ(UICamera::current(engine())->Raycast({300, 360}), nullptr);
}

TEST_F(UiValuesTest, FaderReachesItsTargetInTheGivenTime) {
  auto* image = Make<UiImage>("Fader", canvas, {0, 0}, {100, 100});
  image->color = Color(0, 0, 0, 0);
  bool done = false;
  UiFader::On(image->gameObject()).FadeColor(Color(0, 0, 0, 1), 1.0f, [&done] { done = true; });
  h.Step(15);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
  EXPECT_FALSE(done);
  h.Step(15);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_TRUE(done);
}

TEST_F(UiValuesTest, UnscaledFadesRunWhileTheGameIsPaused) {
  auto* scaled = Make<UISprite>("Scaled", uiRoot, {0, 0}, {10, 10});
  auto* unscaled = Make<UISprite>("Unscaled", uiRoot, {0, 0}, {10, 10});
  GameObject& groupObject = engine().CreateGameObject("Group", &canvas.transform());
  auto* group = groupObject.AddComponent<CanvasGroup>();
  auto* owner = engine().CreateGameObject("Owner").AddComponent<Receiver>();
  // Time is stopped before the fades start, so any progress can come only from the unscaled clock.
  engine().time.timeScale = 0;
  UiFader::On(scaled->gameObject()).FadeAlpha(0, 1.0f);
  UiFader::On(unscaled->gameObject()).FadeAlpha(0, 1.0f, {}, FadeClock::Unscaled);
  owner->StartCoroutine(FadeCanvasGroup(group, 0.0f, 1.0f, FadeClock::Unscaled));
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(scaled->color.a, 1.0f);
  EXPECT_FLOAT_EQ(unscaled->color.a, 0.0f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // The coroutine that faded the group has ended, and the stalled scaled fade does not count as a
  // running one.
  EXPECT_EQ(engine().runningCoroutineCount(), 0u);
}

TEST_F(UiValuesTest, SpinTurnsAtItsRateInScaledTime) {
  auto* spin = engine().CreateGameObject("Ball").AddComponent<UISpin>();
  spin->degreesPerSecond = 90;
  h.StepSeconds(1.0);
  EXPECT_NEAR(spin->transform().localEulerAngles().z, 90.0f, 0.01f);
  engine().time.timeScale = 0.5f;
  h.StepSeconds(1.0);
  // The second at half speed adds 45 degrees to the first 90.
  EXPECT_NEAR(spin->transform().localEulerAngles().z, 135.0f, 0.01f);
}

}  // namespace
}  // namespace platform::ui_test
