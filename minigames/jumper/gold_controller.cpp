// A gold piece of the platform jumper.
#include "minigames/jumper/gold_controller.h"

#include "minigames/jumper/jump_services.h"
#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/player_controller.h"
#include "platform/core/engine.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace GameJump {

void GoldController::OnTriggerEnter(platform::Collider& other) {
  // A piece already picked up this step may still have a contact of this step to hear.
  if (!gameObject().activeInHierarchy() || gameObject().IsDestroyRequested() ||
      !other.gameObject().CompareTag("Player")) {
    return;
  }
  if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(sounds->hitItem);
  if (CoinManager* coins = CoinManager::Instance.get()) coins->AddCoins(1);
  if (auto* player = other.gameObject().GetComponentInParent<PlayerController>();
      player && player->particle) {
    platform::GameObject& effect =
        engine().Instantiate(player->particle, transform().position(), platform::QuatFromEuler(-90, 0, 0));
    effect.transform().SetParent(&player->transform());
    if (auto* particles = effect.GetComponent<platform::ParticleSystem>()) particles->Play();
    engine().Destroy(effect, 1);
  }
  PutAway();
}

void GoldController::OnBecameInvisible() {
  PutAway();
}

// A piece already put away stays put: its renderer reports leaving the view once more as it goes inactive.
void GoldController::PutAway() {
  platform::GameObject& piece = gameObject();
  if (!piece.activeSelf() || piece.IsDestroyRequested()) return;
  auto& pool = JumperGame::freeGolds;
  if (static_cast<int>(pool.size()) >= JumperGame::maxFreeGolds) {
    engine().Destroy(piece);
    return;
  }
  piece.SetActive(false);
  piece.transform().SetParent(nullptr);
  pool.emplace_back(&piece);
}

}  // namespace GameJump
