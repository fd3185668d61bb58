// The star burst.
#include "minigames/drawline/stars_effect.h"

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace GameDrawLine {

// Spawns the template at this component's x and y but at the depth starEffectZPosition, unrotated,
// and passes its own transform along. Without a template it does nothing. Operations lists it in
// the component's table.
void StarsEffect::CreateStarsEffect() {
  if (!starsEffectTemplate) return;
  const platform::Vec3 at = transform().position();
  engine().Instantiate(starsEffectTemplate, platform::Vec3(at.x, at.y, starEffectZPosition),
                       platform::Quat(1, 0, 0, 0), &transform());
}

const platform::OperationTable* StarsEffect::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(StarsEffect, CreateStarsEffect)};
  return &table;
}

}  // namespace GameDrawLine
