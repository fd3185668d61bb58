// The pet as every room of the house has it: its body colliders, face, voice, animator, navigation agent,
// controller and voice-repeat machine, with the generated sounds, its needs and what it wears.
#pragma once

#include "house/house_config.h"
#include "pet/pet_controller.h"
#include "platform/core/scene.h"

namespace scenes {

inline constexpr const char* kPetObjectName = "Pet";

// Builds the pet at `position` (facing the camera along -Z) for a room of type `room`. The room sets the
// controller's PlayerPos, objItem and playerMove.
PetController& BuildHousePet(platform::Scene& scene, PetController::SceneType room, platform::Vec3 position,
                             const HouseConfig& config);

}  // namespace scenes
