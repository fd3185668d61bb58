// UIPanel: a toolkit widget whose rectangle can clip its children, with a clip offset that drag scrolling
// moves; UIDragScrollView forwards drags on an item to its panel.
#pragma once

#include <cstdint>

#include "platform/core/object.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_widget.h"

namespace platform {

enum class ScrollMovement : std::uint8_t { None, Horizontal, Vertical, Unrestricted };

// Children are placed in the panel's rectangle and move with its Transform. With `clipping`, they are drawn
// and hit only inside the panel's rectangle shifted by `clipOffset`. Scrolling moves the panel's local
// position by a delta and the clip offset by minus that delta, so the clip region stays where it is on the
// screen while the content follows the finger. Its `depth` orders the widgets under it before their own
// depth.
class UIPanel final : public UIWidget {
 public:
  UIPanel() : UIWidget(WidgetKind::Panel) {}
  bool clipping = false;
  Vec2 clipOffset{0, 0};
  // Multiplies the alpha of everything under the panel.
  float alpha = 1;
  ScrollMovement movement = ScrollMovement::Unrestricted;

  // Scrolls by `delta` in the panel's local-position space, limited to `movement`'s axes.
  void MoveRelative(Vec2 delta);
};

class UIDragScrollView final : public Behaviour, public UiPointerHandler {
 public:
  // The panel to scroll; when empty, the nearest UIPanel above this object.
  Ref<UIPanel> scrollView;

  UiFamily pointerFamily() const override { return UiFamily::Toolkit; }
  bool ScrollsOnDrag() const override { return true; }
  void Awake() override;
  void OnUiDrag(Vec2 screenDelta, Vec2 screenPos) override;
};

}  // namespace platform
