// FrisbeeFlight: the frisbee body. Launched from its spot with a random forward push and a sideways push half
// a second later, it flies spinning until it lands on the floor; dropped from the pet's mouth, it falls
// freely.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/types.h"

namespace platform {
class Animator;
class Rigidbody;
}  // namespace platform

class FrisbeeFlight : public platform::Behaviour {
 public:
  platform::Ref<platform::Animator> FrisBeeAni;
  platform::Ref<platform::Rigidbody> FrisBeeRigid;
  // Local launch position.
  platform::Vec3 FrisBeePos{0, 0, 0};
  // The launch impulse (its z is drawn at each launch) and the push 0.5 s later (its x is drawn).
  platform::Vec3 FrisBeeForce{0, 0, 0};
  platform::Vec3 FrisBeeForce2{0, 0, 0};
  float force = 1;
  bool IsMove = false;

  void OnDisable() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  const platform::OperationTable* Operations() const override;

  void StartMove();
  // Puts the frisbee at `PosSet`'s pose and lets it fall.
  void ShowWithGravity(platform::Transform& PosSet);
  // The extra push, scheduled by StartMove.
  void AddForce2();
};
