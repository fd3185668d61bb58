// The engine UI family's layout nodes: UiElement (a rectangle that holds others) and the Canvas at the top.
#pragma once

#include "platform/ui/rect_widget.h"

namespace platform {

class UiElement : public RectWidget {
 public:
  UiElement() : UiElement(WidgetKind::Container) {}

 protected:
  explicit UiElement(WidgetKind kind) : RectWidget(UiFamily::Engine, kind) {}
};

// Fills the canvas whatever its Transform says. Canvases with a higher sorting order draw and hit on top.
class Canvas final : public UiElement {
 public:
  Canvas() : UiElement(WidgetKind::Root) {}
  int sortingOrder = 0;
};

}  // namespace platform
