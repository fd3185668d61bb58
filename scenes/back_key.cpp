// The back key of a scene without code of its own.
#include "scenes/back_key.h"

#include "platform/core/engine.h"

namespace scenes {

void BackKey::Update() {
  if (engine().input.GetKeyDown("escape")) engine().LoadScene(scene);
}

}  // namespace scenes
