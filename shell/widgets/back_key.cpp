// The back key of a scene without code of its own.
#include "shell/widgets/back_key.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace scenes {

void BackKey::Update() {
  if (platform::Input::Of(engine()).GetKeyDown("escape")) engine().LoadScene(scene);
}

}  // namespace scenes
