// PlayDispatcher: the room's play dispatcher. It listens to the pet's action events, starts the ball play
// (11), the frisbee play (12) and the walk to a tapped floor point (-2), and gives the pet back to the player
// when the play ends.
#pragma once

#include "pet/pet_links.h"
#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"

class RoomButtonPanel;
class BallPlay;
class FrisbeeFetch;
class PetController;
class YardWalk;

class PlayDispatcher : public platform::Behaviour, public PetPlayEnd {
 public:
  static constexpr int kBallType = 1;
  static constexpr int kFrisBeeType = 12;
  static constexpr int kWalkType = -2;

  // When unset at start, the first one in the scene.
  platform::Ref<PetController> playerControl;
  platform::Ref<FrisbeeFetch> FrisBeeControl;
  platform::Ref<platform::GameObject> itemObj;
  platform::Ref<BallPlay> BallControl;
  platform::Ref<YardWalk> playerMoveControl;
  // When unset on enable, the first one in the scene.
  platform::Ref<RoomButtonPanel> DragSet;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  const platform::OperationTable* Operations() const override;

  void MoveItemEnd() override;
  void HideProgress();
  void HideSpecialButton(std::string ButtonName);
  void SetProgress(float value);

  // The play last started; kept after it ends.
  int moveType() const { return MoveType; }
  // A play or walk it started runs and drives the pet: the pet's `isMove` is its until the play ends, and
  // another prop that stops driving the pet meanwhile leaves it set.
  bool holdsPet() const { return holdsPet_; }

 private:
  void OnMoveComplete(int e);

  int MoveType = 0;
  bool holdsPet_ = false;
  platform::CallbackHandle subscription_;
};
