// The lane hopper walked forward without end: the benchmarks' way of playing it for a long time.
#pragma once

#include "minigames/hop/hop_player.h"
#include "platform/testing/harness.h"

namespace bench {

// Walks the invulnerable hopper forward a third of a unit and runs one frame, through trees, cars and logs
// alike, so lanes are laid ahead and removed behind all the time and its touches run their rules.
void WalkHopper(platform::testing::Harness& h, GameHop::HopPlayer& player);

}  // namespace bench
