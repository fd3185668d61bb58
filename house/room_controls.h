// What every room of the house and the yard shows over the scene: the button panel (drag button with its
// guide hand, action buttons, progress bar, reward marker) with the pet's drag, pinch zoom on the main
// camera, the strip of doors to the other rooms at the left edge, and the purse and strength at the top.
#pragma once

#include <string_view>

#include "house/room_kit.h"
#include "platform/core/scene.h"

namespace scenes {

// Builds them into `scene`, which already has its pet, its main camera and its "UI Root". `dragBox` keeps
// the dragged pet on the floor and in view; `room` is this scene's name (its own door is left out).
void BuildRoomControls(platform::Scene& scene, const room_kit::Box& dragBox, std::string_view room);

}  // namespace scenes
