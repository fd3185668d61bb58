// The full-screen pager of promoted apps ("FullScreenMore"), shown by the hub's "More apps" button and by the
// house menu.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

// The pager under the toolkit `root`, hidden.
platform::GameObject& BuildPromoPager(platform::Scene& scene, platform::GameObject& root);

}  // namespace scenes
