// The play dispatcher.
#include "props/move_item_dog.h"

#include "pet/can_drag_player.h"
#include "pet/player_ani_controller.h"
#include "pet/player_move.h"
#include "pet/repeat_state_machine.h"
#include "platform/core/engine.h"
#include "props/move_item_ball.h"
#include "props/move_item_fris_bee.h"

namespace {

// Tolerates a null pet and a pet without a repeatSet; in both cases the voice keeps its current
// state.
void SetVoice(PlayerAniController* pet, AnimalsStates state) {
  if (RepeatStateMachine* voice = pet ? pet->repeatSet.get() : nullptr) voice->SetCurrentState(state);
}

}  // namespace

void MoveItemDog::OnEnable() {
  if (!DragSet) DragSet = engine().FindObjectOfType<CanDragPlayer>();
}

void MoveItemDog::Start() {
  // Again here for a room whose panel is built after this object.
  if (!DragSet) DragSet = engine().FindObjectOfType<CanDragPlayer>();
  // A reference set in the scene wins; the search runs only when it is empty.
  if (!playerControl) playerControl = engine().FindObjectOfType<PlayerAniController>();
  if (PlayerAniController* pet = playerControl.get()) {
    // The lambda captures this, so the handle is kept for OnDestroy to take the listener off
    // again. When no pet is found nothing is subscribed and pet events never reach the dispatcher.
    subscription_ = pet->MoveComplete.Add(*this, [this](platform::Object&, int e) { OnMoveComplete(e); });
  }
}

void MoveItemDog::OnDestroy() {
  if (PlayerAniController* pet = playerControl.get(); pet && subscription_)
    pet->MoveComplete.Remove(subscription_);
}

// The event number picks the play, but what MoveItemEnd and OnDisable later switch on is the
// stored MoveType. The two differ for the ball: event 11 is stored as kBallType, 1.
void MoveItemDog::OnMoveComplete(int e) {
  // Done before the switch, so the item is hidden even for numbers that start no play.
  if (platform::GameObject* item = itemObj.get()) item->SetActive(false);
  PlayerAniController* pet = playerControl.get();
  CanDragPlayer* panel = DragSet.get();
  switch (e) {
    case -2:
      MoveType = kWalkType;
      if (PlayerMove* walk = playerMoveControl.get()) walk->StartMove();
      if (pet) pet->isMove = true;
      // Returns instead of breaking, so a walk skips the voice stop and the idle position reset
      // that the two toy plays share below.
      return;
    case 12:
      MoveType = kFrisBeeType;
      if (MoveItemFrisBee* frisbee = FrisBeeControl.get()) frisbee->StartMove();
      if (pet) pet->isMove = true;
      if (panel) panel->HideButton("Item12");
      break;
    case 11:
      MoveType = kBallType;
      if (MoveItemBall* ball = BallControl.get()) ball->StartMove();
      if (pet) pet->isMove = true;
      if (panel) {
        panel->HideButton("Item1");
        panel->ShowProgerss();
      }
      break;
    default:
      return;
  }
  SetVoice(pet, AnimalsStates::Stop);
  if (pet) pet->ResetPlayerIdlePos();
}

// Reached from the play itself, for example through MoveItemFrisBee::EndPlay. MoveType is not
// cleared here, so a repeated call takes the same branch. With MoveType still 0 only the voice and
// the progress bar are reset.
void MoveItemDog::MoveItemEnd() {
  PlayerAniController* pet = playerControl.get();
  CanDragPlayer* panel = DragSet.get();
  switch (MoveType) {
    case kBallType:
      if (panel) panel->ShowButton("Item1");
      if (pet) pet->isMove = false;
      break;
    case kFrisBeeType:
      if (panel) panel->ShowButton("Item12");
      if (pet) pet->isMove = false;
      break;
    case kWalkType:
      if (pet) pet->isMove = false;
      break;
    default:
      break;
  }
  SetVoice(pet, AnimalsStates::Idle);
  if (panel) panel->HideProgerss();
}

// Stops the play last started. For the frisbee, Stop calls back into MoveItemEnd, which frees the
// pet and shows the button again, so neither is repeated here.
void MoveItemDog::OnDisable() {
  SetVoice(playerControl.get(), AnimalsStates::Idle);
  switch (MoveType) {
    case kBallType:
      if (MoveItemBall* ball = BallControl.get()) ball->Stop();
      break;
    case kFrisBeeType:
      if (MoveItemFrisBee* frisbee = FrisBeeControl.get()) frisbee->Stop();
      break;
    case kWalkType:
      if (PlayerMove* walk = playerMoveControl.get()) walk->Stop();
      break;
    default:
      break;
  }
}

void MoveItemDog::HideProgress() {
  if (CanDragPlayer* panel = DragSet.get()) panel->HideProgerss();
}

void MoveItemDog::HideSpecialButton(std::string ButtonName) {
  if (CanDragPlayer* panel = DragSet.get()) panel->HideButton(std::move(ButtonName));
}

void MoveItemDog::SetProgress(float value) {
  if (CanDragPlayer* panel = DragSet.get()) panel->SetProgress(value);
}

const platform::OperationTable* MoveItemDog::Operations() const {
  // Built on the first call and shared by all instances.
  static const platform::OperationTable table{
      PLATFORM_OP(MoveItemDog, MoveItemEnd),
      PLATFORM_OP(MoveItemDog, HideProgress),
      PLATFORM_OP(MoveItemDog, HideSpecialButton),
      PLATFORM_OP(MoveItemDog, SetProgress),
  };
  return &table;
}
