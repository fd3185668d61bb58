// StartPlatformController: the start platform. It waits out of sight until the play button, glides in under
// the falling player, and slides away after the first jump.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace GameJump {

class PlayerController;
enum class GameEvent;

class StartPlatformController : public platform::Behaviour {
 public:
  platform::Ref<PlayerController> playerController;
  platform::Vec3 initialPos{0, 0, 0};

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnBecameInvisible() override;

 private:
  void OnNewGameEvent(GameEvent event);
  platform::Coroutine GlideInAndAway();

  platform::CallbackHandle listening_;
};

}  // namespace GameJump
