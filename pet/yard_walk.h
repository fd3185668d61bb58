// YardWalk: on the pet in the yard, walks it with its navigation agent to the floor point the player
// tapped (the pet controller's ClickPoint), running all the way, until it arrives or a big action stops it.
#pragma once

#include "pet/pet_links.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace platform {
class Animator;
class NavMeshAgent;
}  // namespace platform

class PetController;

class YardWalk : public platform::Behaviour, public PetWalk {
 public:
  // Compared with the squared horizontal distance to the destination.
  float arriveDistance = 0.1f;
  platform::Ref<PetController> PlayerControl;
  platform::Ref<platform::Animator> PlayerAni;
  platform::Ref<platform::NavMeshAgent> PlayerAgent;
  // The play dispatcher, told when a walk ends: a behaviour implementing PetPlayEnd; when unset at start,
  // the first one on this object.
  platform::Ref<platform::Behaviour> MoveControl;

  bool IsMove = false;
  // The tapped point the current destination was made from.
  platform::Vec3 TargetPoint{0, 0, 0};

  static constexpr float kRunSpeed = 6;

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void StartMove();
  void Stop() override;
  // ClickPoint (remembered in TargetPoint) at the pet's own height.
  platform::Vec3 Target();

  bool IsMoving() const override { return IsMove; }
};
