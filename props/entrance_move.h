// EntranceMove: the entrance move of its object when the room opens, from 6 units behind along z to its
// resting place in 1.5 s.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"

class PetController;

class EntranceMove : public platform::Behaviour {
 public:
  // When unset when the object is created, the first pet controller in the scene.
  platform::Ref<PetController> playerControl;

  static constexpr float kSeconds = 1.5f;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPrologue(int e);
  platform::CallbackHandle subscription_;
};
