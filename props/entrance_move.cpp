// The entrance move.
#include "props/entrance_move.h"

#include "pet/pet_controller.h"
#include "platform/core/engine.h"
#include "platform/tween/tween_system.h"

// Subscribes to the pet controller's EntranceMove callbacks and, on event 0, resets the object's
// local pose and tweens it into place; OnDestroy removes the subscription, whose callback uses
// this object.
void EntranceMove::Awake() {
  if (!playerControl) playerControl = engine().FindObjectOfType<PetController>();
  if (PetController* pet = playerControl.get()) {
    subscription_ = pet->EntranceMove.Add(*this, [this](platform::Object&, int e) { OnPrologue(e); });
  }
}

void EntranceMove::OnDestroy() {
  if (PetController* pet = playerControl.get(); pet && subscription_) pet->EntranceMove.Remove(subscription_);
}

void EntranceMove::OnPrologue(int e) {
  if (e != 0) return;
  transform().SetLocalPosition({0, 0, -6});
  transform().SetLocalEulerAngles({0, 0, 0});
  // Travels 7.7 units along z, from -6 to 1.7.
  platform::Tweens(engine()).LocalMove(transform(), {0, -0.1666667f, 1.7f}, kSeconds);
}
