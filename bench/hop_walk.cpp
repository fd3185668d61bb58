// One step of the endless walk.
#include "bench/hop_walk.h"

namespace bench {

void WalkHopper(platform::testing::Harness& h, GameHop::HopPlayer& player) {
  if (player.attachedToObject.get()) player.Detach();
  const platform::Vec3 next = player.transform().position() + platform::Vec3(1.0f / 3.0f, 0, 0);
  player.transform().SetPosition({next.x, 0, 0});
  GameHop::HopPlayer::targetPosition = player.transform().position();
  h.Step();
}

}  // namespace bench
