// HopBlock: a scene object that reacts when the player (or whatever carries `touchTargetTag`) enters its
// trigger: it runs its touch rules as named messages, plays its hit clip and sound, and may remove itself
// (back to its pool when it came from one; laid again, it counts its touches afresh).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/hop/hop_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/prefab.h"

namespace platform {
class AudioClip;
struct AnimationClip;
}  // namespace platform

namespace GameHop {

class HopBlock : public platform::Behaviour {
 public:
  std::string touchTargetTag = "Player";
  std::vector<Types::TouchFunction> touchFunctions;
  // Triggers before the block removes itself; 0 or less: never.
  int removeAfterTouches = 0;
  std::shared_ptr<const platform::AnimationClip> hitAnimation;
  std::shared_ptr<platform::AudioClip> soundHit;
  std::string soundSourceTag = "GameController";
  platform::Prefab deathEffect;

  bool isRemovable = false;

  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  bool started_ = false;
  int touchesAtStart_ = 0;
};

}  // namespace GameHop
