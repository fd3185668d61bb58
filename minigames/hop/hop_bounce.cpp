// The arc of a hop, from how far the hopper still has to go.
#include "minigames/hop/hop_bounce.h"

#include <algorithm>
#include <cmath>

#include "minigames/hop/hop_player.h"
#include "platform/core/game_object.h"
#include "platform/math/vector.h"

namespace scenes {

// Sets the model's height from the ground distance left to the hop's target, and puts it back to 0
// when the hopper stands still or is attached to something.
void HopBounce::LateUpdate() {
  platform::GameObject* lifted = model.get();
  auto* player = GetComponent<GameHop::HopPlayer>();
  if (!lifted || !player) return;
  float lift = 0;
  if (player->isMoving && !player->attachedToObject.get()) {
    const platform::Vec3 here = transform().position();
    const platform::Vec3 target = GameHop::HopPlayer::targetPosition;
    // The arc spans the last unit. With 0.5 left the sine is 1 and the lift is the full height,
    // 0.45 by default; at 1 or more left, and on arrival, it is 0.
    const float left = std::clamp(
        platform::Distance(platform::Vec2(here.x, here.z), platform::Vec2(target.x, target.z)), 0.0f, 1.0f);
    lift = height * std::sin(3.14159265f * (1 - left));
  }
  lifted->transform().SetLocalPosition({0, lift, 0});
}

}  // namespace scenes
