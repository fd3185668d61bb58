// "DesktopPet": the pet on its own on the player's desktop, in a window shaped to it: the pet, a camera that
// shows it standing on the window's bottom edge over the key colour that the window leaves out of its shape
// (a plain colour where it cannot be shaped), its voice bubble, its small menu and the line it says things
// on.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildDesktopPetScene(platform::Scene& scene);

}  // namespace scenes
