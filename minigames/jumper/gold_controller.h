// GoldController: a gold piece riding a platform; the player picks it up for one run coin. A piece picked up
// or out of view goes back to the manager's pool (or away, past the pool's limit).
#pragma once

#include "platform/core/behaviour.h"

namespace GameJump {

class GoldController : public platform::Behaviour {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
  void OnBecameInvisible() override;
  void PutAway();
};

}  // namespace GameJump
