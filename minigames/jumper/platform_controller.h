// PlatformController: a moving platform. It carries a gold piece now and then, bounces when the player lands,
// and goes back to the pool (or away) once it has left the playfield.
#pragma once

#include "minigames/jumper/jump_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace GameJump {

class JumperGame;

class PlatformController : public platform::Behaviour {
 public:
  PlatformType type = PlatformType::One;
  float speed = 0;
  platform::Vec3 dir{0, 0, 0};
  bool stopMoving = true;

  bool isBounce = false;
  float bounceTime = 0.07f;
  float bounceLength = 0.2f;
  platform::Ref<platform::GameObject> player;
  platform::Ref<JumperGame> gameManager;

  void Start() override;
  void Update() override;
  void OnBecameInvisible() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  void GetStarted();
  void Bounce();
  platform::Coroutine PlaneBounce();
  void BecomeFreePlane();

 private:
  void DropRider();
};

}  // namespace GameJump
