// The walk along a laid-out path.
#include "props/path_walk.h"

#include "pet/pet_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tween/tween_path.h"
#include "platform/tween/tween_system.h"
#include "props/play_dispatcher.h"

// Drives the pet's own animator and tween path when the bound action arrives. Start takes both
// from the pet and subscribes to its actions; without a pet nothing is subscribed. A walk ends
// through EndWalk, either from the WalkEnd timer or from another action, and IsMove tells the two
// apart from rest.
void PathWalk::Start() {
  if (!playerControl) playerControl = engine().FindObjectOfType<PetController>();
  PetController* pet = playerControl.get();
  if (!pet) return;
  plays_ = engine().FindObjectOfType<PlayDispatcher>();
  PlayerAni = pet->GetComponent<platform::Animator>();
  tweenPath = pet->GetComponent<platform::TweenPath>();
  subscription_ = pet->MoveComplete.Add(*this, [this](platform::Object&, int e) { OnMoveComplete(e); });
}

void PathWalk::OnDestroy() {
  if (PetController* pet = playerControl.get(); pet && subscription_) pet->MoveComplete.Remove(subscription_);
}

void PathWalk::EndWalk() {
  if (platform::Animator* animator = PlayerAni.get()) animator->SetBool("Walk", false);
  GiveBackPet();
  IsMove = false;
}

// The ball or frisbee that stopped the walk may have taken the pet already (the event's handlers run in no
// set order); then the pet stays the play's.
void PathWalk::GiveBackPet() {
  const PlayDispatcher* plays = plays_.get();
  // Without a dispatcher in the room no play can hold the pet, so the flag is cleared.
  if (plays && plays->holdsPet()) return;
  if (PetController* pet = playerControl.get()) pet->isMove = false;
}

void PathWalk::OnMoveComplete(int e) {
  if (e == CurrentAniType) {
    // The same action during a walk is ignored, so the path does not start over.
    if (IsMove) return;
    platform::TweenPath* path = tweenPath.get();
    if (!path) {
      platform::Log::Warning(gameObject().name + ": the pet has no path to walk; the walk is skipped");
      return;
    }
    if (platform::Animator* animator = PlayerAni.get()) animator->SetBool("Walk", true);
    if (PetController* pet = playerControl.get()) pet->isMove = true;
    IsMove = true;
    path->Restart();
    walkEnd_ = StartCoroutine(WalkEnd(path->duration));
    return;
  }
  if (!IsMove) return;
  EndWalk();
  if (platform::TweenPath* path = tweenPath.get()) path->Pause();
  // A timer left running would turn the pet later and could end a newer walk early.
  StopCoroutine(walkEnd_);
}

// For a path of 8 s the turn starts at 8 s and EndWalk runs at 9 s. IsMove stays set during the
// turn, so another action can still interrupt it.
platform::Coroutine PathWalk::WalkEnd(float duration) {
  co_await platform::WaitForSeconds{duration};
  if (PetController* pet = playerControl.get()) {
    platform::Tweens(engine()).LocalRotate(pet->transform(), {0, 0, 0}, 1);
  }
  co_await platform::WaitForSeconds{1};
  EndWalk();
}
