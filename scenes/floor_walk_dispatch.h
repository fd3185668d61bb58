// FloorWalkDispatch: starts and ends the yard's walk to a tapped floor point, as the props' play dispatcher
// does for its walk code: a floor tap (-2) starts the pet's PlayerMove and switches the pet controller's
// input off, and the end of the walk gives the pet back to the player.
#pragma once

#include "pet/pet_links.h"
#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/object.h"

class CanDragPlayer;
class PlayerAniController;
class PlayerMove;

namespace scenes {

class FloorWalkDispatch : public platform::Behaviour, public PetPlayEnd {
 public:
  platform::Ref<PlayerAniController> playerControl;
  platform::Ref<PlayerMove> playerMoveControl;
  // When unset at start, the first one in the scene.
  platform::Ref<CanDragPlayer> DragSet;

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void MoveItemEnd() override;

 private:
  void OnMoveComplete(int code);
  platform::CallbackHandle subscription_;
};

}  // namespace scenes
