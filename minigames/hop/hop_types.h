// The records of the lane hopper. They are the lane games' shared records; the runner uses the same ones.
#pragma once

#include "minigames/shared/lane_records.h"

namespace GameHop::Types {

using minigames_shared::kTouchTarget;
using minigames_shared::Lane;
using minigames_shared::ObjectDrop;
using minigames_shared::Powerup;
using minigames_shared::ShopItem;
using minigames_shared::TouchFunction;

}  // namespace GameHop::Types
