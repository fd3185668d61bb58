// The settings keys this game writes, so that clearing "the game's settings" touches nothing else in the
// store.
#pragma once

#include <string>
#include <vector>

namespace platform {
class SceneRegistry;
}

// The game's fixed keys, and "<scene>_HighScore" for every scene in `scenes`. The shops' per-item unlock keys
// are configuration of their scenes and are not in this list.
std::vector<std::string> GameSettingsKeys(const platform::SceneRegistry& scenes);
