// Shared set-up for the UI tests: a harness, a toolkit root with its camera, an engine UI canvas with its
// event system, and a receiver of button bindings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/harness.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"

namespace platform::ui_test {

class Receiver : public Behaviour {
 public:
  std::vector<std::string> got;
  void SelectBG(std::string index) { got.push_back("SelectBG " + index); }
  void ChangeState() { got.push_back("ChangeState"); }
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(Receiver, SelectBG), PLATFORM_OP(Receiver, ChangeState)};
    return &table;
  }
};

class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(testing::HarnessOptions options = {}) : h(options) {}

  // A widget of type W on a new object under `parent` (the toolkit root, the canvas or another widget),
  // `size` reference pixels with its centre at `center` from the parent's centre.
  template <class W>
  W* Make(const std::string& name, GameObject& parent, Vec2 center, Vec2 size) {
    GameObject& go = engine().CreateGameObject(name, &parent.transform());
    W* w = go.AddComponent<W>();
    w->rect.SetAnchored({0.5f, 0.5f}, size, center);
    return w;
  }

  Engine& engine() { return h.engine(); }
  UiSystem& ui() { return engine().System<UiSystem>(); }
  UiRect ScreenRect(const RectWidget& w) { return ui().ScreenRectOf(w).value_or(UiRect{}); }

  testing::Harness h;
  GameObject& uiRoot = [this]() -> GameObject& {
    GameObject& go = engine().CreateGameObject("UI Root");
    go.AddComponent<UIRoot>();
    engine().CreateGameObject("Camera", &go.transform()).AddComponent<UICamera>();
    return go;
  }();
  GameObject& canvas = [this]() -> GameObject& {
    GameObject& go = engine().CreateGameObject("Canvas");
    go.AddComponent<Canvas>();
    engine().CreateGameObject("EventSystem").AddComponent<EventSystem>();
    return go;
  }();
  Receiver* receiver = engine().CreateGameObject("Receiver").AddComponent<Receiver>();
};

}  // namespace platform::ui_test
