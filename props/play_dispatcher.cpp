// The play dispatcher.
#include "props/play_dispatcher.h"

#include "pet/pet_controller.h"
#include "pet/repeat_state_machine.h"
#include "pet/room_button_panel.h"
#include "pet/yard_walk.h"
#include "platform/core/engine.h"
#include "props/ball_play.h"
#include "props/frisbee_fetch.h"

namespace {

// Turns pet actions into plays and keeps track of who drives the pet. OnMoveComplete records the
// play in MoveType, starts it and sets holdsPet_; MoveItemEnd uses MoveType to undo what that
// start changed. PathWalk reads holdsPet_ before it clears the pet's isMove, so the flag must
// match the running play. Disabling the object stops the play last started.
void SetVoice(PetController* pet, RepeatStates state) {
  if (RepeatStateMachine* voice = pet ? pet->repeatSet.get() : nullptr) voice->SetCurrentState(state);
}

}  // namespace

void PlayDispatcher::OnEnable() {
  if (!DragSet) DragSet = engine().FindObjectOfType<RoomButtonPanel>();
}

void PlayDispatcher::Start() {
  // Again here for a room whose panel is built after this object.
  if (!DragSet) DragSet = engine().FindObjectOfType<RoomButtonPanel>();
  if (!playerControl) playerControl = engine().FindObjectOfType<PetController>();
  if (PetController* pet = playerControl.get()) {
    subscription_ = pet->MoveComplete.Add(*this, [this](platform::Object&, int e) { OnMoveComplete(e); });
  }
}

void PlayDispatcher::OnDestroy() {
  // The callback captures this object, so it must leave the pet's list before the object is gone.
  if (PetController* pet = playerControl.get(); pet && subscription_) pet->MoveComplete.Remove(subscription_);
}

void PlayDispatcher::OnMoveComplete(int e) {
  // This runs for every action, including those that start no play here.
  if (platform::GameObject* item = itemObj.get()) item->SetActive(false);
  PetController* pet = playerControl.get();
  RoomButtonPanel* panel = DragSet.get();
  switch (e) {
    case -2:
      MoveType = kWalkType;
      if (YardWalk* walk = playerMoveControl.get()) walk->StartMove();
      if (pet) pet->isMove = true;
      holdsPet_ = true;
      // The walk leaves before the shared steps below, so it neither stops the pet's voice nor
      // resets its idle position.
      return;
    case 12:
      MoveType = kFrisBeeType;
      if (FrisbeeFetch* frisbee = FrisBeeControl.get()) frisbee->StartMove();
      if (pet) pet->isMove = true;
      if (panel) panel->HideButton("Item12");
      break;
    case 11:
      // The stored type is not always the action number: action 11 becomes 1, while 12 and -2 are
      // stored unchanged. MoveItemEnd and OnDisable switch on the stored type.
      MoveType = kBallType;
      if (BallPlay* ball = BallControl.get()) ball->StartMove();
      if (pet) pet->isMove = true;
      if (panel) {
        panel->HideButton("Item1");
        panel->ShowProgerss();
      }
      break;
    default:
      // An action without a play keeps MoveType and holdsPet_ as they were, so a running play
      // still owns the pet.
      return;
  }
  holdsPet_ = true;
  SetVoice(pet, RepeatStates::Stop);
  if (pet) pet->ResetPlayerIdlePos();
}

void PlayDispatcher::MoveItemEnd() {
  holdsPet_ = false;
  PetController* pet = playerControl.get();
  RoomButtonPanel* panel = DragSet.get();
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
  // This also runs after a walk, and with no play started yet, when the switch does nothing.
  SetVoice(pet, RepeatStates::Idle);
  if (panel) panel->HideProgerss();
}

void PlayDispatcher::OnDisable() {
  holdsPet_ = false;
  SetVoice(playerControl.get(), RepeatStates::Idle);
  // MoveType outlasts its play, so Stop can also reach one that has already ended.
  switch (MoveType) {
    case kBallType:
      if (BallPlay* ball = BallControl.get()) ball->Stop();
      break;
    case kFrisBeeType:
      if (FrisbeeFetch* frisbee = FrisBeeControl.get()) frisbee->Stop();
      break;
    case kWalkType:
      if (YardWalk* walk = playerMoveControl.get()) walk->Stop();
      break;
    default:
      break;
  }
}

void PlayDispatcher::HideProgress() {
  if (RoomButtonPanel* panel = DragSet.get()) panel->HideProgerss();
}

void PlayDispatcher::HideSpecialButton(std::string ButtonName) {
  if (RoomButtonPanel* panel = DragSet.get()) panel->HideButton(std::move(ButtonName));
}

void PlayDispatcher::SetProgress(float value) {
  if (RoomButtonPanel* panel = DragSet.get()) panel->SetProgress(value);
}

const platform::OperationTable* PlayDispatcher::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(PlayDispatcher, MoveItemEnd),
      PLATFORM_OP(PlayDispatcher, HideProgress),
      PLATFORM_OP(PlayDispatcher, HideSpecialButton),
      PLATFORM_OP(PlayDispatcher, SetProgress),
  };
  return &table;
}
