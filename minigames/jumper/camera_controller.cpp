// The platform jumper's following camera.
#include "minigames/jumper/camera_controller.h"

#include "minigames/jumper/jumper_game.h"
#include "platform/core/engine.h"

namespace GameJump {

void CameraController::Start() {
  if (const JumperGame* manager = gameManager.get()) jumpDistance = manager->jumpDistance;
  // The starting z offset is the reference for LateUpdate, so the camera must already be in place.
  if (const platform::Transform* player = parentPlayer.get()) {
    originalDeltaZ = transform().position().z - player->position().z;
  }
}

void CameraController::LateUpdate() {
  const platform::Transform* player = parentPlayer.get();
  const JumperGame* manager = gameManager.get();
  if (!player || (manager && manager->gameOver)) return;
  // Negative while the camera is behind. With an original offset of -8 and a jump of 3 the limit
  // is -11; at -13 the camera moves forward 2 times the frame time, closing the gap gradually.
  const float a = transform().position().z - player->position().z;
  if (a < originalDeltaZ - jumpDistance) {
    transform().SetPosition(
        transform().position() +
        platform::Vec3(0, 0, (originalDeltaZ - jumpDistance - a) * engine().time.smoothDeltaTime));
  }
}

}  // namespace GameJump
