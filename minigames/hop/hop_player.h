// HopPlayer: a character of the lane hopper. It turns hop requests into one-unit hops on the ground grid,
// queues one request that arrives during a hop, reports progress and deaths to the game controller, and
// carries what the touch rules of the scene call: riding, bouncing back, height changes, coins, death.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"

namespace platform {
class Animation;
class Animator;
class AudioClip;
struct AnimationClip;
}  // namespace platform

namespace GameHop {

// The facing (yaw, degrees) and the step of a lower-case hop direction; false for any other word.
bool HopStep(std::string_view direction, float& yaw, platform::Vec3& step);
// The target of a hop from `position` by `step`: x and z on whole units (halves to even), y at `height`.
platform::Vec3 HopTarget(platform::Vec3 position, platform::Vec3 step, float height);

class HopPlayer : public platform::Behaviour {
 public:
  // Farthest whole x already scored.
  int moveProgress = 0;
  int moveScore = 1;
  // Units/s.
  float speed = 2.8f;
  platform::Ref<platform::GameObject> moveLimits;
  // Seconds during which hop requests are only queued.
  float moveDelay = 0;
  std::shared_ptr<const platform::AnimationClip> animationMove, animationCoin, animationSpawn,
      animationVictory;
  platform::Ref<platform::Animator> animatorObject;
  std::vector<platform::Prefab> deathEffect;
  bool isInvulnerable = false;
  platform::Ref<platform::Transform> attachedToObject;
  std::vector<std::shared_ptr<platform::AudioClip>> soundMove, soundCoin;
  std::string soundSourceTag = "GameController";

  platform::Ref<platform::Transform> thisTransform;
  platform::Ref<platform::GameObject> gameController;
  bool isMoving = false;
  platform::Vec3 previousPosition{0, 0, 0};
  std::string nextMove = "stop";
  std::string currentMove;
  float moveHeight = 0;
  bool isVictorious = false;

  // Shared by every player object of the scene.
  static float speedMultiplier;
  static platform::Vec3 targetPosition;

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void Move(std::string moveDirection);
  void CancelMove(float moveDelayTime);
  void ChangeHeight(platform::Transform* targetHeight);
  void AddCoin(int addValue);
  void Die(int deathType);
  void Spawn();
  void SetPlayerSpeed(float setValue);
  void AttachToThis(platform::Transform* attachedObject);
  platform::Coroutine AttachAnimation(platform::Transform* attachTarget);
  void Detach();
  void Victory();

  // Stands the hopper at `spot` with no hop under way, its hops going on at that height (a continue).
  void StandAt(platform::Vec3 spot);

 private:
  platform::Animation* Clips() const;
  void PlayRandom(const std::vector<std::shared_ptr<platform::AudioClip>>& sounds);
  void SetClipSpeed(const std::shared_ptr<const platform::AnimationClip>& clip, float clipSpeed);
};

}  // namespace GameHop
