// "DesktopPet": the pet on its own on the player's desktop, in a window shaped to it: the pet, a camera that
// shows it standing on the window's bottom edge over a plain key colour (which the window leaves out of its
// shape), its voice bubble, its small menu and the line it says things on.
#pragma once

#include "platform/core/scene.h"
#include "platform/math/color.h"

namespace scenes {

// What the camera clears to around the pet; the window's shape is everything drawn in another colour.
inline constexpr platform::Color kDesktopPetKeyColor{1.0f, 0.0f, 1.0f, 1.0f};

void BuildDesktopPetScene(platform::Scene& scene);

}  // namespace scenes
