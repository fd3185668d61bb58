// SocketAppliance: an appliance on a wall socket. A tap on the socket, or action 4, switches it on or off and
// changes the socket's picture.
#pragma once

#include <vector>

#include "pet/pet_links.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
class Animator;
}

class SocketAppliance : public platform::Behaviour, public PetSocketAppliance {
 public:
  platform::Ref<platform::GameObject> diantaiObj;
  platform::Ref<platform::Animator> diantaiAnim;
  platform::Ref<platform::SpriteRenderer> socketSR;
  // 0: off, 1: on.
  std::vector<platform::Sprite> scoketSprites;
  bool isOn = false;

  const platform::OperationTable* Operations() const override;
  void ClickDiantai() override;
};
