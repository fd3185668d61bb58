// The yard's walk start and end.
#include "scenes/floor_walk_dispatch.h"

#include "pet/can_drag_player.h"
#include "pet/player_ani_controller.h"
#include "pet/player_move.h"
#include "pet/repeat_state_machine.h"
#include "platform/core/engine.h"

namespace scenes {
namespace {
// The one MoveComplete code OnMoveComplete acts on; every other code is ignored there.
constexpr int kFloorTap = -2;
}

// The drag panel is looked up only when the scene builder left it unset. The handle is kept so
// that OnDestroy can take the callback off a pet that outlives this object.
void FloorWalkDispatch::Start() {
  if (!DragSet) DragSet = engine().FindObjectOfType<CanDragPlayer>();
  if (PlayerAniController* pet = playerControl.get()) {
    subscription_ =
        pet->MoveComplete.Add(*this, [this](platform::Object&, int code) { OnMoveComplete(code); });
  }
}

// The handle is tested as well as the pet, since Start stores one only if the pet was set by then.
void FloorWalkDispatch::OnDestroy() {
  if (PlayerAniController* pet = playerControl.get(); pet && subscription_)
    pet->MoveComplete.Remove(subscription_);
}

void FloorWalkDispatch::OnMoveComplete(int code) {
  if (code != kFloorTap) return;
  if (PlayerMove* walk = playerMoveControl.get()) walk->StartMove();
  if (PlayerAniController* pet = playerControl.get()) pet->isMove = true;
}

// Undoes OnMoveComplete's isMove. Each link is checked on its own, so without a pet the panel is
// still hidden.
void FloorWalkDispatch::MoveItemEnd() {
  PlayerAniController* pet = playerControl.get();
  if (pet) pet->isMove = false;
  if (RepeatStateMachine* voice = pet ? pet->repeatSet.get() : nullptr)
    voice->SetCurrentState(AnimalsStates::Idle);
  if (CanDragPlayer* panel = DragSet.get()) panel->HideProgerss();
}

// Stop is called only while a walk is under way.
void FloorWalkDispatch::OnDisable() {
  PlayerAniController* pet = playerControl.get();
  if (RepeatStateMachine* voice = pet ? pet->repeatSet.get() : nullptr)
    voice->SetCurrentState(AnimalsStates::Idle);
  if (PlayerMove* walk = playerMoveControl.get(); walk && walk->IsMove) walk->Stop();
}

}  // namespace scenes
