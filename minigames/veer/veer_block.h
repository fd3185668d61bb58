// VeerBlock: a scene object of the runner that reacts when the vehicle enters its trigger: a pickup that
// scores, or the verge beside the road that crashes the vehicle. It sends its touch rules as named messages
// to tagged receivers, plays its hit clip and sound, and may take itself off the path.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/veer/veer_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/prefab.h"

namespace platform {
class AudioClip;
struct AnimationClip;
}  // namespace platform

namespace GameVeer {

class VeerBlock : public platform::Behaviour {
 public:
  std::string touchTargetTag = "Player";
  std::vector<Types::TouchFunction> touchFunctions;
  // Triggers before the block goes; 0 or less: never.
  int removeAfterTouches = 0;
  std::shared_ptr<const platform::AnimationClip> hitAnimation;
  std::shared_ptr<platform::AudioClip> soundHit;
  std::string soundSourceTag = "GameController";
  platform::Prefab deathEffect;

  bool isRemovable = false;

  void Start() override;
  // A pooled block laid again counts its touches afresh.
  void OnEnable() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  bool started_ = false;
  int touchesAtStart_ = 0;
};

}  // namespace GameVeer
