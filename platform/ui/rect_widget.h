// RectWidget: the base of every widget of both UI families, a behaviour with a rectangle in its parent
// widget, a colour and a depth. The UI system lays widgets out through their Transform parents.
#pragma once

#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/math/color.h"
#include "platform/ui/ui_rect.h"

namespace platform {

// The toolkit family (UICamera hit tests) and the engine UI family (EventSystem hit tests) share the layout.
enum class UiFamily : std::uint8_t { Toolkit, Engine };

// What a widget is, for the hit test and for a renderer walking the draw list.
enum class WidgetKind : std::uint8_t { Container, Root, Panel, Label, Sprite, Texture, Text, Image };

class RectWidget : public Behaviour {
 public:
  RectLayout rect;
  Color color = Color::White();
  // Higher draws and hits on top; ties go to the widget made later.
  int depth = 0;
  // Takes the pointer. For the toolkit this is the widget's hit box (buttons, sliders, listeners and drag
  // scrolling turn it on for their object); for the engine UI only graphics use it, and they start with it
  // on.
  bool raycastTarget = false;

  UiFamily family() const { return family_; }
  WidgetKind kind() const { return kind_; }
  bool drawable() const { return kind_ >= WidgetKind::Label; }

  // Subclasses overriding these call the base first.
  void Awake() override;
  void OnDestroy() override;

 protected:
  RectWidget(UiFamily family, WidgetKind kind) : family_(family), kind_(kind) {}

 private:
  UiFamily family_;
  WidgetKind kind_;
};

}  // namespace platform
