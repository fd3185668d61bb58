// "GameVeer": the camera rig, the meadow that follows it, the controller with its music and sounds, the
// four toy vehicles on the start line, the first straight tiles, the message above the vehicle; the
// templates come from veer_templates.cpp and the panels from veer_panels.cpp.
#include "minigames/veer/content/veer_scene.h"

#include <array>

#include "minigames/shared/minigame_pieces.h"
#include "minigames/veer/content/veer_models.h"
#include "minigames/veer/veer_game_controller.h"
#include "minigames/veer/veer_gentle_start.h"
#include "minigames/veer/veer_panel_behaviours.h"
#include "minigames/veer/veer_player.h"
#include "minigames/veer/veer_scene_behaviours.h"
#include "models/model_kit.h"
#include "models/palette.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/math/rotation.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "shell/scene_names.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
namespace synth = platform::synth;
using veer_scene::kStartTiles;
using veer_scene::kTileSize;

namespace {

// The camera looks along the diagonal between the two headings, so both go up the screen: +Z up to the
// left, +X up to the right.
const platform::Vec3 kLook{52, 45, 0};
// With 8 tiles of 2 units this is -14: the first tile lies there and the last one at 0, so the
// laid road goes on from the origin.
constexpr float kStartZ = -static_cast<float>((kStartTiles - 1) * kTileSize);

// The rig itself stays unrotated and only its child is tilted, so the controller can move the rig
// along the world's axes while the view keeps its angle.
GameObject& AddCameraRig(platform::Scene& scene) {
  GameObject& rig = scene.CreateGameObject("CameraRig");
  rig.transform().SetPosition({0, 0, kStartZ});
  GameObject& camera = scene.CreateGameObject("Main Camera", &rig.transform());
  camera.tag = "MainCamera";
  const platform::Quat look = platform::QuatFromEuler(kLook);
  camera.transform().SetLocalRotation(look);
  // Starts 0.4 above the rig and backs off 15 units against the view direction, which keeps that
  // point in the middle of the picture. The offset comes to about (-6.5, 12.2, -6.5).
  camera.transform().SetLocalPosition(Vec3(0, 0.4f, 0) - (look * Vec3(0, 0, 1)) * 15.0f);
  auto* lens = camera.AddComponent<platform::Camera>();
  lens->backgroundColor = models::palette::kSky;
  lens->fieldOfView = 40;
  return rig;
}

GameObject& AddGround(platform::Scene& scene) {
  GameObject& ground = scene.CreateGameObject("Ground");
  // The tiles' top is at y 0, so a slab 0.04 thick stays below the road and cannot cut through it.
  ground.transform().SetPosition({0, -0.1f, kStartZ});
  // One grass tile every 2.5 units: the controller scrolls the texture 0.4 of a tile per unit it moves.
  minigame_pieces::PaintedMesh(ground, platform::mesh_kit::RoundedBox({120, 0.04f, 120}, 0.01f),
                               models::Paint{Color(0.5f, 0.78f, 0.4f), "fabric", {48, 48}, 0});
  return ground;
}

struct Ride {
  const char* name;
  veer_models::VehicleKind kind;
  Color paint;
};

// The order is shared with the garage's offers, which choose a vehicle by index.
const std::array<Ride, 4> kRides{{{"Racer", veer_models::VehicleKind::Racer, models::palette::kToyRed},
                                  {"Van", veer_models::VehicleKind::Van, models::palette::kToyBlue},
                                  {"Taxi", veer_models::VehicleKind::Taxi, models::palette::kToyYellow},
                                  {"Jeep", veer_models::VehicleKind::Jeep, models::palette::kToyGreen}}};

// Puts every vehicle on the same spot at the start of the road; which one is driven is decided by
// the garage's choice, not here.
GameObject& AddVehicle(platform::Scene& scene, const Ride& ride) {
  GameObject& car = scene.CreateGameObject(ride.name);
  // The verges' crash rule sends "Die" to "Player", so without this tag a car leaving the road
  // would not be found.
  car.tag = "Player";
  car.layer = platform::Layers::NameToLayer("Player");
  car.transform().SetPosition({0, 0, kStartZ});
  veer_models::Vehicle(scene, car.transform(), ride.kind, ride.paint);
  auto* body = car.AddComponent<platform::SphereCollider>();
  // The ball rests on the road, from y 0 to 0.6. A verge's inner face is 1.1 from the middle of a
  // tile (1.3 less half of 0.4), so a car crashes once its centre is 0.8 off the middle.
  body->radius = 0.3f;
  body->center = {0, 0.3f, 0};
  auto* rb = car.AddComponent<platform::Rigidbody>();
  // Physics neither pushes nor drops the car: VeerPlayer moves it, and the body is there for the
  // trigger contacts.
  rb->isKinematic = true;
  rb->useGravity = false;
  auto* player = car.AddComponent<GameVeer::VeerPlayer>();
  // At this speed the 14 units from the first start tile to the last take about 3.9 seconds.
  player->speed = 3.6f;
  player->turnSpeed = 14;
  player->deathEffect = veer_scene::CrashEffect();
  player->soundTurn = {synth::Chirp(synth::Waveform::Sine, 380, 520, 0.08f, 0.18f),
                       synth::Chirp(synth::Waveform::Sine, 420, 560, 0.08f, 0.18f)};
  return car;
}

// The message above the vehicle: it pops up while its clip plays.
GameObject& AddMessageDisplay(platform::Scene& scene) {
  GameObject& display = scene.CreateGameObject("MessageDisplay");
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->name = "Pop";
  // The clip gets no curves here and serves as a timer: its 1.6 seconds are how long a message
  // stays.
  clip->length = 1.6f;
  auto* clips = display.AddComponent<platform::Animation>();
  clips->clip = clip;
  clips->playAutomatically = false;
  clips->AddClip(clip);
  GameObject& base = scene.CreateGameObject("Base", &display.transform());
  // Turned like the camera, so the text faces the viewer squarely whichever way the car is
  // heading.
  base.transform().SetRotation(platform::QuatFromEuler(kLook));
  base.AddComponent<GameVeer::VeerLockRotation>();
  GameObject& text = scene.CreateGameObject("Text", &base.transform());
  auto* mesh = text.AddComponent<platform::TextMesh>();
  mesh->characterSize = 0.09f;
  mesh->fontSize = 60;
  mesh->anchor = platform::TextAnchor::MiddleCenter;
  mesh->alignment = platform::TextLineAlignment::Center;
  mesh->color = Color(1, 0.92f, 0.3f);
  display.AddComponent<VeerMessagePop>()->base = base;
  // Only the child is hidden. The display has to stay active, since the animation and the
  // VeerMessagePop that shows the base again live on it.
  base.SetActive(false);
  return display;
}

// Fourteen steps of 0.18 and two long notes of 0.36 add up to 3.24 seconds. Both halves end in a
// rest, so the loop has a breath before it starts again.
std::shared_ptr<platform::AudioClip> Music() {
  using N = synth::Note;
  const std::array<N, 16> tune{N::Midi(67, 0.18f), N::Midi(71, 0.18f), N::Midi(74, 0.18f), N::Midi(71, 0.18f),
                               N::Midi(69, 0.18f), N::Midi(72, 0.18f), N::Midi(76, 0.36f), N::Rest(0.18f),
                               N::Midi(67, 0.18f), N::Midi(71, 0.18f), N::Midi(74, 0.18f), N::Midi(79, 0.18f),
                               N::Midi(76, 0.18f), N::Midi(74, 0.18f), N::Midi(71, 0.36f), N::Rest(0.18f)};
  return synth::Melody(tune, synth::Waveform::Triangle, {}, 0.08f);
}

}  // namespace

void BuildVeerScene(platform::Scene& scene) {
  GameObject& rig = AddCameraRig(scene);
  GameObject& controllerObject = scene.CreateGameObject("GameController");
  // The pickups address "ChangeScore" and "AddMoney" to this tag.
  controllerObject.tag = "GameController";
  auto* music = controllerObject.AddComponent<platform::AudioSource>();
  music->clip = Music();
  music->loop = true;
  // Full volume: the sound toggle switches between 1 and 0 from the source's volume.
  music->volume = 1;
  auto* game = controllerObject.AddComponent<VeerGameController>();
  controllerObject.AddComponent<GameVeer::VeerLoadLevel>();
  game->cameraObject = rig;
  game->groundObject = AddGround(scene);
  game->mainMenuLevelName = SceneNames::kGames;
  // Taken from kTileSize, so that the controller lays new tiles at the same spacing as the start
  // tiles below.
  game->defaultRoadSize = kTileSize;
  game->roadStraight = veer_scene::StraightRoad();
  game->roadTurn = veer_scene::CornerRoad();
  controllerObject.AddComponent<VeerGentleStart>()->game = game;
  // A pickup lies on every straight tile: a level-up every twenty or so keeps the speed-up gentle.
  game->levelUpEveryScore = 2000;
  game->levelUpMessages = {"Let's go!", "Great driving!", "Wow!", "Keep going!", "Zoom!"};
  game->soundLevelUp = synth::Chirp(synth::Waveform::Triangle, 660, 1320, 0.25f, 0.25f);
  game->soundGameOver = synth::Chirp(synth::Waveform::Saw, 440, 110, 0.6f, 0.2f);
  // Filled in the order of kRides, so that a garage index picks the matching vehicle.
  for (const Ride& ride : kRides) game->playerObjects.emplace_back(AddVehicle(scene, ride));
  for (int i = 0; i < kStartTiles; ++i) {
    GameObject& tile = scene.CreateGameObject("StartRoad");
    tile.transform().SetPosition({0, 0, kStartZ + static_cast<float>(i * kTileSize)});
    veer_scene::BuildStraightRoad(tile);
    // Overwritten on each pass, so after the loop it holds the last tile, at z 0, and the
    // controller continues the road from there.
    game->nextRoadSection = tile;
  }
  game->messageObject = AddMessageDisplay(scene);
  veer_scene::AddItems(*game);
  veer_scene::AddDecorations(*game);
  // Fills the controller's canvas and label fields, which stay unset until this call.
  veer_scene::AddPanels(scene, *game, controllerObject);
}

}  // namespace scenes
