// Widgets join the UI system when they first wake and leave it when destroyed, so a disabled parent still
// places its children.
#include "platform/ui/rect_widget.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_system.h"

namespace platform {

void RectWidget::Awake() {
  engine().System<UiSystem>().Add(*this);
  // Whatever shows a widget can be played with keys and pads too.
  engine().System<UiFocus>();
}

void RectWidget::OnDestroy() {
  engine().System<UiSystem>().Remove(*this);
}

}  // namespace platform
