// Focus stops join the focus while they are enabled.
#include "platform/ui/focusable.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_focus.h"

namespace platform {

void Focusable::OnEnable() {
  engine().System<UiFocus>().Add(*this);
}

void Focusable::TakeFocus() {
  engine().System<UiFocus>().Claim(gameObject());
}

void Focusable::OnDisable() {
  engine().System<UiFocus>().Remove(*this);
}

}  // namespace platform
