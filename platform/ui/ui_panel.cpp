// Panel scrolling and the drag that drives it.
#include "platform/ui/ui_panel.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace platform {

// Turns a drag on an item into a panel scroll. The drag handler finds its panel, UiSystem converts
// the screen move into the space of the panel's local position, and MoveRelative drops the barred
// axes before applying it.
void UIPanel::MoveRelative(Vec2 delta) {
  if (movement == ScrollMovement::Horizontal) delta.y = 0;
  if (movement == ScrollMovement::Vertical) delta.x = 0;
  if (movement == ScrollMovement::None) delta = {0, 0};
  Vec3 p = transform().localPosition();
  transform().SetLocalPosition(Vec3(p.x + delta.x, p.y + delta.y, p.z));
  clipOffset -= delta;
}

void UIDragScrollView::Awake() {
  if (auto* w = GetComponent<UIWidget>()) w->raycastTarget = true;
}

void UIDragScrollView::OnUiDrag(Vec2 screenDelta, Vec2 screenPos) {
  (void)screenPos;
  if (!enabled()) return;
  UIPanel* panel = scrollView.get();
  if (!panel) {
    // The search starts at the parent, so a panel on this object itself is not picked.
    Transform* parent = transform().parent();
    panel = parent ? parent->gameObject().GetComponentInParent<UIPanel>() : nullptr;
  }
  if (!panel) return;
  // At canvas scale 2 with unscaled parents, a 30 pixel drag scrolls by 15.
  panel->MoveRelative(engine().System<UiSystem>().ScreenToLocalDelta(*panel, screenDelta));
}

}  // namespace platform
