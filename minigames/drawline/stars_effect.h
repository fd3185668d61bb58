// StarsEffect: a burst of stars where the component sits.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/prefab.h"

namespace GameDrawLine {

class StarsEffect : public platform::Behaviour {
 public:
  platform::Prefab starsEffectTemplate;
  float starEffectZPosition = -5;

  void CreateStarsEffect();
  const platform::OperationTable* Operations() const override;
};

}  // namespace GameDrawLine
