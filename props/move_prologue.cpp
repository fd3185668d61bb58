// The entrance move.
#include "props/move_prologue.h"

#include "pet/player_ani_controller.h"
#include "platform/core/engine.h"
#include "platform/tween/tween_system.h"

void MovePrologue::Awake() {
  if (!playerControl) playerControl = engine().FindObjectOfType<PlayerAniController>();
  if (PlayerAniController* pet = playerControl.get()) {
    subscription_ = pet->MovePrologue.Add(*this, [this](platform::Object&, int e) { OnPrologue(e); });
  }
}

void MovePrologue::OnDestroy() {
  if (PlayerAniController* pet = playerControl.get(); pet && subscription_)
    pet->MovePrologue.Remove(subscription_);
}

void MovePrologue::OnPrologue(int e) {
  // Only event value 0 plays the entrance; other values leave the object where it is.
  if (e != 0) return;
  // The start pose is set before the tween begins, so the move covers z from -6 to 1.7, which is
  // 7.7 units in kSeconds.
  transform().SetLocalPosition({0, 0, -6});
  transform().SetLocalEulerAngles({0, 0, 0});
  platform::Tweens(engine()).LocalMove(transform(), {0, -0.1666667f, 1.7f}, kSeconds);
}
