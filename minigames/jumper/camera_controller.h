// GameJump::CameraController: keeps up with the player, moving forward (never back) once the player is more
// than one jump ahead of where the camera keeps it.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace GameJump {

class JumperGame;

class CameraController : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> parentPlayer;
  platform::Ref<JumperGame> gameManager;
  float originalDeltaZ = 0;
  float jumpDistance = 0;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace GameJump
