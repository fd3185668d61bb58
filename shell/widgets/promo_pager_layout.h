// The full-screen pager of promoted apps ("FullScreenMore"), shown by the hub's and the house menu's buttons,
// which carry its title.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

inline constexpr const char* kPromoPagerTitle = "Featured";

// The pager under the toolkit `root`, hidden.
platform::GameObject& BuildPromoPager(platform::Scene& scene, platform::GameObject& root);

}  // namespace scenes
