// One step of the endless walk.
#include "bench/hop_walk.h"

#include "shell/scene_names.h"

namespace bench {

// The pointers are found only after the load, since the objects belong to the scene in the
// harness. Use them only when this returns true: on failure either may be null or left unset.
bool StartEndlessHop(platform::testing::Harness& h, GameHop::HopGameController*& game,
                     GameHop::HopPlayer*& player) {
  if (!h.LoadScene(SceneNames::kGameHop)) return false;
  game = h.FindObjectOfType<GameHop::HopGameController>();
  player = h.FindObjectOfType<GameHop::HopPlayer>();
  if (!game || !player) return false;
  game->Unpause();
  player->isInvulnerable = true;
  return true;
}

void WalkHopper(platform::testing::Harness& h, GameHop::HopPlayer& player) {
  if (player.attachedToObject.get()) player.Detach();
  const platform::Vec3 next = player.transform().position() + platform::Vec3(1.0f / 3.0f, 0, 0);
  player.transform().SetPosition({next.x, 0, 0});
  // The static target follows the forced move, so it never lags behind the hopper's position when
  // the frame runs.
  GameHop::HopPlayer::targetPosition = player.transform().position();
  h.Step();
}

}  // namespace bench
