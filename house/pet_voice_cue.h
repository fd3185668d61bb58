// The bubble beside the pet's head that shows it listening and answering (pet/look/voice_cue.h), as every
// room builds it over its pet.
#pragma once

#include "pet/pet_controller.h"
#include "platform/core/scene.h"

namespace scenes {

// Builds the hidden bubble under the toolkit `root` and the cue on `pet`.
void BuildVoiceCue(platform::Scene& scene, platform::GameObject& root, PetController& pet);

}  // namespace scenes
