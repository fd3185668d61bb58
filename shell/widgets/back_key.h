// BackKey: scene content that leaves for `scene` on the back key, for scenes with no code of their own.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace scenes {

class BackKey : public platform::Behaviour {
 public:
  std::string scene;
  void Update() override;
};

}  // namespace scenes
