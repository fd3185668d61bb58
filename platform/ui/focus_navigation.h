// The rules that move a keyboard or gamepad focus between the things on the screen a player can press:
// where the focus starts, the reading order Tab follows, and the nearest stop in an arrow's direction.
#pragma once

#include <span>

#include "platform/math/types.h"
#include "platform/ui/ui_rect.h"

namespace platform {

struct FocusStop {
  // Screen pixels.
  UiRect rect;
  // Higher is the likelier choice: the focus starts on it.
  int priority = 0;
  // The caller's own index for what the stop stands for.
  int id = 0;
};

// Puts `stops` in reading order, the order Tab follows: rows from the top of the screen down (a stop whose
// centre lies within half its height of a row's first stop joins that row), each row from left to right.
void ToReadingOrder(std::span<FocusStop> stops);

// The stop the focus starts on: the highest priority, then the largest (within a tenth: a Play button over
// its smaller neighbours, not a hair's difference), then the first in `stops`' order. -1 when there is none.
int StartingStop(std::span<const FocusStop> stops);

// The next stop from `from` in `direction` (a unit step: (1, 0) right, (0, 1) up): of the stops that lie that
// way, the one nearest, counting a sideways offset double. `from` itself when none lies that way.
int StopInDirection(std::span<const FocusStop> stops, int from, Vec2 direction);

}  // namespace platform
