// VeerPlayer: the runner's vehicle. It drives forward along its own facing, eases its yaw round to the
// heading it was given (and leans into the turn), and crashes when a touch rule tells it it left the road.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"

namespace platform {
class AudioClip;
}

namespace GameVeer {

class VeerPlayer : public platform::Behaviour {
 public:
  // Units per second.
  float speed = 0.1f;
  // Rate factor of turning and leaning (per second).
  float turnSpeed = 100;
  platform::Prefab deathEffect;
  std::string animationVictory = "PlayerVictory";
  std::vector<std::shared_ptr<platform::AudioClip>> soundTurn;
  std::string soundSourceTag = "GameController";

  platform::Ref<platform::GameObject> thisTransform;
  platform::Ref<platform::GameObject> gameController;
  platform::Ref<platform::GameObject> soundSource;
  // Degrees: 0 drives towards +z, 90 towards +x.
  float turnDirection = 0;
  bool isVictorious = false;

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void SetTurn(float direction);
  // Back to the road after a continue: one unit back along the heading it had before the crash.
  void SetRestartposition(float direction);
  void Die(int deathType);
  void Victory();
};

}  // namespace GameVeer
