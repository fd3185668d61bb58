// PathWalk: on its action the pet walks the path laid out on it, then turns back to face the room; any
// other action stops it where it is. A play that took the pet meanwhile keeps it.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"

namespace platform {
class Animator;
class TweenPath;
}  // namespace platform

class PetController;
class PlayDispatcher;

class PathWalk : public platform::Behaviour {
 public:
  // When unset at start, the first pet controller in the scene.
  platform::Ref<PetController> playerControl;
  int CurrentAniType = 2;
  platform::Ref<platform::Animator> PlayerAni;
  platform::Ref<platform::TweenPath> tweenPath;
  bool IsMove = false;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnMoveComplete(int e);
  void GiveBackPet();
  void EndWalk();
  platform::Coroutine WalkEnd(float duration);

  platform::CallbackHandle subscription_;
  platform::CoroutineHandle walkEnd_;
  // The room's play dispatcher, when it has one.
  platform::Ref<PlayDispatcher> plays_;
};
