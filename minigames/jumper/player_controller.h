// PlayerController: the jumper's character. It drops onto the start platform after the play button, jumps
// one row forward on each tap (click, touch or Space), and on landing either rides the platform under it,
// scoring by its type, or falls.
#pragma once

#include <memory>

#include "platform/anim/animation_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"

namespace platform {
class Animator;
class Rigidbody;
}  // namespace platform

namespace GameJump {

class JumperGame;
class JumperPanels;
enum class GameEvent;

class PlayerController : public platform::Behaviour {
 public:
  platform::Ref<GameJump::JumperPanels> JumperPanels;
  platform::Ref<JumperGame> gameManager;
  platform::Prefab particle;
  // Its name is the animator's trigger, its length the time of a jump.
  std::shared_ptr<const platform::AnimationClip> playerJump;
  float waitTimeToEnableTouch = 0.5f;
  int count = 0;
  bool isTouched = false;
  bool touchDisable = true;
  // The model that hops while the body travels in a straight line; optional.
  platform::Ref<platform::Transform> model;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  platform::Coroutine AppearAndEnableTouch();
  platform::Coroutine MovePlayer();
  // The jump animation's end: land on the platform below, or fall.
  void OnAnimationEnd();
  // Drops under gravity and tells the game, which ends it as a fall.
  void Fall();

 private:
  void OnNewGameEvent(GameEvent event);
  float JumpTime() const;

  platform::Ref<platform::Rigidbody> rigidBody;
  platform::Ref<platform::Animator> animator;
  platform::CallbackHandle listening_;
};

}  // namespace GameJump
