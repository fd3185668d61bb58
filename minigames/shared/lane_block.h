// LaneBlock: a scene object of the lane games that reacts when the player (or whatever carries
// `touchTargetTag`) enters its trigger: a pickup that scores, a car or a verge that ends the run, the ground
// that sets the hop height. It runs its touch rules as named messages, plays its hit clip and sound, and may
// remove itself (back to its pool when it came from one; laid again, it counts its touches afresh).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/shared/lane_records.h"
#include "platform/core/behaviour.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"

namespace platform {
class AudioClip;
struct AnimationClip;
}  // namespace platform

namespace minigames_shared {

class LaneBlock : public platform::Behaviour {
 public:
  std::string touchTargetTag = "Player";
  std::vector<TouchFunction> touchFunctions;
  // Triggers before the block removes itself; 0 or less: never.
  int removeAfterTouches = 0;
  std::shared_ptr<const platform::AnimationClip> hitAnimation;
  std::shared_ptr<platform::AudioClip> soundHit;
  std::string soundSourceTag = "GameController";
  platform::Prefab deathEffect;
  // Where the death effect appears, from the block's position: the runner lifts its sparkles off the road.
  platform::Vec3 deathEffectOffset{0, 0, 0};

  bool isRemovable = false;

  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  bool started_ = false;
  int touchesAtStart_ = 0;
};

}  // namespace minigames_shared
