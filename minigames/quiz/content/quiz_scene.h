// "GameMath": the arithmetic quiz.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildQuizScene(platform::Scene& scene);

}  // namespace scenes
