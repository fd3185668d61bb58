// The walk the screen checks take over the game: every registered scene, each in a fresh run brought to
// rest, so that what others add to the game is judged too.
#pragma once

#include <string>
#include <vector>

#include "platform/testing/harness.h"

namespace screen_checks {

// Long enough for the house's camera swing, after which its menu shows.
inline constexpr double kRestSeconds = 6;

std::vector<std::string> RegisteredScenes();

// Loads `scene` and runs it to rest; false when it has moved on by itself (the start-up scenes), whose
// destination is walked as a scene of its own.
bool Rest(platform::testing::Harness& h, const std::string& scene);

}  // namespace screen_checks
