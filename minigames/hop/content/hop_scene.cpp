// "GameHop": the camera rig, the controller with its sounds, the plush characters, the respawn ghost, the
// death line and the start pads; the lanes and panels come from hop_lanes.cpp and hop_panels.cpp.
#include "minigames/hop/content/hop_scene.h"

#include <array>

#include "minigames/hop/content/hop_characters.h"
#include "minigames/hop/content/hop_models.h"
#include "minigames/hop/hop_bounce.h"
#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_load_level.h"
#include "minigames/hop/hop_player.h"
#include "minigames/hop/hop_scene_behaviours.h"
#include "minigames/shared/lane_block.h"
#include "models/model_kit.h"
#include "models/palette.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/core/engine.h"
#include "platform/math/rotation.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "shell/scene_names.h"

namespace scenes {

using hop_characters::Character;
using hop_characters::kCharacters;
using platform::GameObject;
using platform::Vec3;
namespace synth = platform::synth;

namespace {

constexpr float kStartX = 0;

// The rig eases after the player on the ground; the camera sits up and behind it, looking forward and to the
// right so that a forward hop goes up and right on the screen.
GameObject& AddCameraRig(platform::Scene& scene) {
  GameObject& rig = scene.CreateGameObject("CameraRig");
  GameObject& camera = scene.CreateGameObject("Main Camera", &rig.transform());
  camera.tag = "MainCamera";
  const platform::Quat look = platform::QuatFromEuler(48, 45, 0);
  camera.transform().SetLocalRotation(look);
  camera.transform().SetLocalPosition(Vec3(1.2f, 0, 0) - (look * Vec3(0, 0, 1)) * 13.0f);
  auto* lens = camera.AddComponent<platform::Camera>();
  lens->backgroundColor = models::palette::kSky;
  lens->fieldOfView = 40;
  return rig;
}

// A hopper: the plush model, a trigger-sensing body and the player behaviour.
GameObject& AddHopper(platform::Scene& scene, const Character& c, bool player) {
  GameObject& hopper = scene.CreateGameObject(player ? c.name : "RespawnObject");
  hopper.transform().SetPosition({kStartX, 0, 0});
  // The ghost is see-through, so that the player knows it is not yet back in play.
  hop_models::PlushColors colors = c.colors;
  if (!player) colors.fur.a = colors.belly.a = colors.ears.a = 0.5f;
  GameObject& model = hop_models::PlushHopper(scene, hopper.transform(), "Model", colors, c.longEars);
  auto* hop = hopper.AddComponent<GameHop::HopPlayer>();
  hop->soundMove = {synth::Chirp(platform::synth::Waveform::Sine, 520, 780, 0.09f, 0.3f)};
  hop->soundCoin = {synth::Chirp(platform::synth::Waveform::Square, 990, 1480, 0.12f, 0.2f)};
  hopper.AddComponent<HopBounce>()->model = model;
  if (player) {
    hop->deathEffect = hop_scene::DeathEffects();
    hopper.tag = "Player";
    hopper.layer = 12;
    auto* body = hopper.AddComponent<platform::SphereCollider>();
    body->radius = 0.3f;
    body->center = {0, 0.3f, 0};
    auto* rb = hopper.AddComponent<platform::Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
  }
  return hopper;
}

// The ghost that stands in while the player respawns looks like the plush the game starts with (the shop's
// choice takes effect on the next start).
const Character& GhostLook(platform::Engine& engine) {
  const int chosen = platform::Prefs::Of(engine).GetInt("CurrentPlayer", 0);
  const bool known = chosen >= 0 && chosen < static_cast<int>(kCharacters.size());
  return kCharacters[known ? static_cast<std::size_t>(chosen) : 0];
}

// The line that follows the camera and takes the player when it lags behind.
GameObject& AddDeathLine(platform::Scene& scene) {
  GameObject& line = scene.CreateGameObject("DeathLine");
  line.layer = kHopBlockLayer;
  line.transform().SetPosition({kStartX - 5, 0, 0});
  auto* zone = line.AddComponent<platform::BoxCollider>();
  zone->isTrigger = true;
  zone->size = {1, 3, 40};
  auto* block = line.AddComponent<minigames_shared::LaneBlock>();
  block->touchFunctions = {GameHop::Types::TouchFunction{"Die", "Player", 0}};
  models::ModelBuilder look(scene, &line.transform(), "Look");
  look.Shape("Mist", platform::PrimitiveType::Box, models::Paint{platform::Color(0.55f, 0.2f, 0.3f, 0.55f)},
             {0, 0.02f, 0}, {0.9f, 0.04f, 40});
  return line;
}

std::shared_ptr<platform::AudioClip> Music() {
  using N = synth::Note;
  const std::array<N, 16> tune{N::Midi(72, 0.2f), N::Midi(76, 0.2f), N::Midi(79, 0.2f), N::Midi(76, 0.2f),
                               N::Midi(74, 0.2f), N::Midi(77, 0.2f), N::Midi(81, 0.2f), N::Midi(77, 0.2f),
                               N::Midi(72, 0.2f), N::Midi(76, 0.2f), N::Midi(79, 0.2f), N::Midi(84, 0.2f),
                               N::Midi(79, 0.2f), N::Midi(76, 0.2f), N::Midi(74, 0.4f), N::Rest(0.2f)};
  return synth::Melody(tune, synth::Waveform::Triangle, {}, 0.09f);
}

}  // namespace

namespace hop_scene {

void StartPad(platform::Scene& scene, float x) {
  GameObject& pad = scene.CreateGameObject("StartPad");
  pad.transform().SetPosition({x, 0, 0});
  hop_models::GrassGround(scene, pad.transform(), static_cast<int>(x) % 2 == 0);
  pad.AddComponent<GameHop::HopPlatform>();
}

}  // namespace hop_scene

void BuildHopScene(platform::Scene& scene, HopVariant variant) {
  scene.engine().System<platform::PhysicsWorld>().IgnoreLayerCollision(kHopBlockLayer, kHopBlockLayer);
  GameObject& rig = AddCameraRig(scene);
  GameObject& controllerObject = scene.CreateGameObject("GameController");
  controllerObject.tag = "GameController";
  auto* music = controllerObject.AddComponent<platform::AudioSource>();
  music->clip = Music();
  music->loop = true;
  // Full volume: the sound switch toggles between 1 and 0 (the tune itself is quiet).
  music->volume = 1;
  controllerObject.AddComponent<GameHop::HopLoadLevel>();
  auto* game = controllerObject.AddComponent<GameHop::HopGameController>();
  game->cameraObject = rig;
  game->mainMenuLevelName = SceneNames::kGames;
  game->lives = 2;
  game->swipeControls = true;
  game->swipeDistance = 20;
  game->deathLineSpeed = 0.35f;
  game->deathLineSpeedIncrease = 0.1f;
  game->deathLineSpeedMax = 1.4f;
  game->soundLevelUp = synth::Chirp(synth::Waveform::Triangle, 660, 1320, 0.25f, 0.25f);
  game->soundGameOver = synth::Chirp(synth::Waveform::Saw, 440, 110, 0.6f, 0.2f);
  game->soundVictory = synth::Chirp(synth::Waveform::Triangle, 523, 1046, 0.5f, 0.25f);
  for (const Character& c : kCharacters) game->playerObjects.emplace_back(AddHopper(scene, c, true));
  // The lanes' edge trees and rapids lie beyond 7 units from the middle.
  game->respawnSideLimit = 7;
  game->respawnObject = AddHopper(scene, GhostLook(scene.engine()), false);
  game->deathLineObject = AddDeathLine(scene);
  // Two free hops of grass before the first lane, to learn the keys on.
  constexpr int kFreeHops = 2;
  for (int x = -8; x <= kFreeHops; ++x) hop_scene::StartPad(scene, static_cast<float>(x));
  game->nextLanePosition = kStartX + kFreeHops + 1;
  hop_scene::AddLanes(*game);
  hop_scene::AddItems(*game);
  if (variant == HopVariant::Victory) {
    game->victoryLane = hop_scene::VictoryLane();
    // About half a minute of hopping for a new player.
    game->lanesToVictory = 15;
  }
  hop_scene::AddPanels(scene, *game, controllerObject, variant);
}

}  // namespace scenes
