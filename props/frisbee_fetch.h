// FrisbeeFetch: the pet's side of the frisbee game. It launches the frisbee, chases it with the
// navigation agent, bows to pick it up, carries it home in its mouth, bows to drop it and ends the play.
#pragma once

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/types.h"
#include "props/prop_warning.h"

namespace platform {
class Animator;
class AudioClip;
class NavMeshAgent;
}  // namespace platform

class FrisbeeFlight;
class PlayDispatcher;
class PetController;

class FrisbeeFetch : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> PlayerPos;
  // When unset at start, the pet controller's object.
  platform::Ref<platform::Transform> Player;
  platform::Ref<platform::Transform> FrisBee;
  // When unset at start, the object named "MouthFrisBee"; hidden at start.
  platform::Ref<platform::GameObject> MouthFrisBee;
  std::shared_ptr<platform::AudioClip> DogAudio, DogAudio2, MoveStartAudio;

  platform::Ref<PetController> playerControl;
  platform::Ref<platform::Animator> PlayerAni;
  platform::Ref<platform::NavMeshAgent> PlayerAgent;
  platform::Ref<FrisbeeFlight> FrisMoveSet;
  platform::Vec3 SetPos{0, 0, 0};
  bool IsMove = false;
  bool IsFrisBeeBack = false;

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void StartMove();
  void Stop();

  // The timed steps, by name.
  void Bark();
  void PickUp();
  void GoHome();
  void End();

 private:
  void RunTo(platform::Vec3 target);
  void Bow();
  void ShowFrisBee(bool shown);
  void EndPlay();

  PropWarning warning_;
};
