// GoldController: a gold piece riding a platform; the player picks it up for one run coin.
#pragma once

#include "platform/core/behaviour.h"

namespace GameJump {

class GoldController : public platform::Behaviour {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
  void OnBecameInvisible() override;
};

}  // namespace GameJump
