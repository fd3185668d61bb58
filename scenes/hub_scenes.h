// The mini-game hub "Games" and its promoted-app pager.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

void BuildHubScene(platform::Scene& scene);

// The full-screen pager of promoted apps under the toolkit `root`, hidden; the house shows it too.
platform::GameObject& BuildPromoPager(platform::Scene& scene, platform::GameObject& root);

}  // namespace scenes
