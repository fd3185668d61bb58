// The lane hopper walked forward without end: the benchmarks' way of playing it for a long time.
#pragma once

#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_player.h"
#include "platform/testing/harness.h"

namespace bench {

// The hopper's scene loaded into `h` and started, with an invulnerable player; false when the scene is not
// there.
bool StartEndlessHop(platform::testing::Harness& h, GameHop::HopGameController*& game,
                     GameHop::HopPlayer*& player);

// Walks the invulnerable hopper forward a third of a unit and runs one frame, through trees, cars and logs
// alike, so lanes are laid ahead and removed behind all the time and its touches run their rules.
void WalkHopper(platform::testing::Harness& h, GameHop::HopPlayer& player);

}  // namespace bench
