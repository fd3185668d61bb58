// UI handlers that replace the very handlers they are called from, in both widget families.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_event_listener.h"
#include "platform/ui/ui_progress_bar.h"

namespace platform {
namespace {

using testing::Harness;

// A label long enough to live on the heap: reading it from a destroyed closure is caught under ASan.
const std::string kLabel(64, 'x');

// Each handler here replaces or clears the callback slot it is being called from, then copies its
// captured label into seen. That works only if the widget keeps the running closure alive until it
// returns, for example by calling a copy. The tests trigger the handlers directly through Click,
// SetValue or the listener's methods, so no pointer input or frame step is involved.
class CallbackSafety : public ::testing::Test {
 protected:
  Harness h;
  GameObject& go = h.engine().CreateGameObject("Widget");
  std::string seen;
};

TEST_F(CallbackSafety, AButtonClickMayReplaceTheButtonsHandlers) {
  auto* button = go.AddComponent<Button>();
  button->onClick.push_back([this, button, label = kLabel] {
    // The assignment drops the list entry that holds this closure. Reading label has to come after
    // it, or the test would prove nothing.
    button->onClick = {[this] { seen = "second"; }};
    seen = label;
  });
  button->Click();
  EXPECT_EQ(seen, kLabel);
  // The second click shows that the replacement took effect and that the first handler is gone.
  button->Click();
  EXPECT_EQ(seen, "second");
}

TEST_F(CallbackSafety, AToolkitButtonClickMayReplaceTheButtonsHandlers) {
  auto* button = go.AddComponent<UIButton>();
  button->onClick.push_back([this, button, label = kLabel] {
    button->onClick.clear();
    seen = label;
  });
  button->Click();
  EXPECT_EQ(seen, kLabel);
  // The clear made during the click must last: the button may not put the old list back
  // afterwards.
  EXPECT_TRUE(button->onClick.empty());
}

TEST_F(CallbackSafety, AnEventListenerMayReplaceItsOwnCallbacks) {
  UIEventListener& listener = UIEventListener::Get(go);
  listener.onClick = [this, &listener, label = kLabel](GameObject&) {
    listener.onClick = [this](GameObject&) { seen = "second"; };
    seen = label;
  };
  listener.onPress = [this, &listener, label = kLabel](GameObject&, bool) {
    // The slot becomes empty while its own call is running, and the label is read after that.
    listener.onPress = nullptr;
    seen = label + "pressed";
  };
  listener.OnUiClick();
  EXPECT_EQ(seen, kLabel);
  listener.OnUiClick();
  EXPECT_EQ(seen, "second");
  listener.OnUiPress(true, Vec2(0));
  EXPECT_EQ(seen, kLabel + "pressed");
  EXPECT_FALSE(listener.onPress);
}

TEST_F(CallbackSafety, ASliderAndAProgressBarMayReplaceTheirChangeHandlers) {
  auto* slider = go.AddComponent<Slider>();
  // The closure holds its own copy of the label, so the read after clear() touches memory that
  // belongs to the closure.
  slider->onValueChanged.push_back([this, slider, label = kLabel](float) {
    slider->onValueChanged.clear();
    seen = label;
  });
  slider->SetValue(0.5f);
  EXPECT_EQ(seen, kLabel);

  auto* bar = h.engine().CreateGameObject("Bar").AddComponent<UIProgressBar>();
  bar->onChange.push_back([this, bar, label = kLabel](float) {
    // Here the list is replaced by a new handler rather than emptied, so both ways of dropping the
    // running closure are covered for value changes.
    bar->onChange = {[](float) {}};
    seen = label + "bar";
  });
  bar->SetValue(0.5f);
  EXPECT_EQ(seen, kLabel + "bar");
}

}  // namespace
}  // namespace platform
