// The layout rules every screen keeps, as a list of what breaks them in this frame: no two shown buttons,
// labels or text boxes overlap unless one sits under the other; each lies on the screen and clear of the
// banner and the notices; no words run out of their box.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace screen_checks {

std::vector<std::string> LayoutFaults(platform::Engine& engine);

}  // namespace screen_checks
