// A fingerprint of what a player can observe in this frame: the scene, what the UI shows (and where), what
// moves or stands in the world and which state each animator is in, the sounds playing, the stored values,
// the notices, ads, shares and links, the game clock's speed and a quit. Two runs that differ only in what a
// button did differ here exactly when the button did something the player could tell.
#pragma once

#include <cstddef>

#include "platform/core/engine.h"

namespace screen_checks {

std::size_t ObservableState(platform::Engine& engine);

}  // namespace screen_checks
