// What a lost life leaves behind, so the player sees and hears what took the hopper: a puff of dust and
// stars when it is knocked over, a splash when it falls in the water.
#include "minigames/hop/content/hop_scene.h"
#include "minigames/hop/hop_scene_behaviours.h"
#include "minigames/shared/minigame_pieces.h"
#include "platform/audio/synth.h"
#include "platform/core/game_object.h"

namespace scenes::hop_scene {

using minigame_pieces::AddBurst;
using minigame_pieces::Burst;
using platform::Color;
using platform::GameObject;
namespace synth = platform::synth;

namespace {

// Plays `sound` as it appears and goes after `seconds`.
void Leaves(GameObject& fx, float seconds, std::shared_ptr<platform::AudioClip> sound) {
  fx.AddComponent<GameHop::HopRemoveAfter>()->removeAfter = seconds;
  fx.AddComponent<GameHop::HopPlaySound>()->audioList = {std::move(sound)};
}

platform::Prefab Poof() {
  return platform::Prefab{
      "Poof", [](GameObject& fx) {
        auto bonk = synth::Chirp(synth::Waveform::Square, 330, 90, 0.25f, 0.22f);
        synth::ApplyEnvelope(*bonk, {0.005f, 0.05f, 0.5f, 0.12f});
        Leaves(fx, 1.2f, std::move(bonk));
        AddBurst(fx, Burst{0.3f, 100, 0.9f, 1.5f, 0.35f, 60, 30, Color(0.9f, 0.9f, 0.88f, 0.8f)});
        GameObject& stars = fx.scene().CreateGameObject("Stars", &fx.transform());
        stars.transform().SetLocalPosition({0, 0.6f, 0});
        AddBurst(stars, Burst{0.2f, 80, 0.7f, 2.5f, 0.16f, 80, 16, Color(1, 0.8f, 0.2f), 0.5f});
      }};
}

platform::Prefab Splash() {
  return platform::Prefab{
      "Splash", [](GameObject& fx) {
        auto splash = synth::Noise(0.45f, 11, 0.3f);
        synth::ApplyEnvelope(*splash, {0.01f, 0.08f, 0.4f, 0.25f});
        Leaves(fx, 1.2f, std::move(splash));
        // From the water's surface, above the sunk hopper.
        GameObject& drops = fx.scene().CreateGameObject("Drops", &fx.transform());
        drops.transform().SetLocalPosition({0, 0.9f, 0});
        AddBurst(drops, Burst{0.25f, 140, 0.8f, 3, 0.16f, 35, 36, Color(0.75f, 0.9f, 1, 0.95f), 1});
      }};
}

}  // namespace

std::vector<platform::Prefab> DeathEffects() {
  return {Poof(), Splash()};
}

}  // namespace scenes::hop_scene
