// "GameScene": the living room of the pet's house, with the pet, the main camera and its opening move, the
// floor, the room items and the promotion sign.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

inline constexpr const char* kGameSceneName = "GameScene";

void BuildGameScene(platform::Scene& scene);

}  // namespace scenes
