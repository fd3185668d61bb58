// The shows and switchable props of the rooms.
#include "house/props/room_shows.h"

#include "house/props/prop_sounds.h"
#include "models/grow_in.h"
#include "models/play_toys.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/tween/tween_path.h"
#include "props/delayed_prop_show.h"
#include "props/entrance_move.h"
#include "props/item_anim.h"
#include "props/item_radio.h"
#include "props/path_walk.h"
#include "props/socket_appliance.h"
#include "props/timed_prop_show.h"

namespace scenes {
namespace {

using platform::AnimatorControllerDesc;
using platform::AnimatorParameterType;
using platform::Color;
using platform::GameObject;
using platform::Vec3;

// Rises out of the box on "Play", then nods on its spring.
std::shared_ptr<const platform::AnimatorController> JackController() {
  static const std::shared_ptr<const platform::AnimatorController> controller = [] {
    AnimatorControllerDesc d;
    d.parameters = {{"Play", AnimatorParameterType::Trigger}};
    d.defaultState = "pop";
    d.states.push_back({.name = "pop",
                        .length = 0.5f,
                        .positionKeys = {{0, {0, -0.25f, 0}}, {0.3f, {0, 0.12f, 0}}, {0.5f, {0, 0.05f, 0}}},
                        .pose = platform::PoseFamily::Bounce});
    d.states.push_back({.name = "nod",
                        .length = 1.0f,
                        .loop = true,
                        .positionKeys = {{0, {0, 0.05f, 0}}, {0.5f, {0, 0.1f, 0}}, {1.0f, {0, 0.05f, 0}}},
                        .rotationKeys = {{0, {0, 0, -12}}, {0.5f, {0, 0, 12}}, {1.0f, {0, 0, -12}}},
                        .pose = platform::PoseFamily::Turn});
    d.transitions.push_back({.to = "pop", .conditions = {{"Play"}}, .canTransitionToSelf = true});
    d.transitions.push_back({.from = "pop", .to = "nod", .exitTime = 1.0f});
    return platform::AnimatorController::Make(std::move(d));
  }();
  return controller;
}

// Small specks streaming from an object along its local z in a narrow cone.
struct Specks {
  Color color;
  float perSecond, speed, lifetime, size;
};
void Rising(GameObject& from, const Specks& specks) {
  auto* particles = from.AddComponent<platform::ParticleSystem>();
  particles->startColor = specks.color;
  particles->emissionRate = specks.perSecond;
  particles->startSpeed = specks.speed;
  particles->startLifetime = specks.lifetime;
  particles->startSize = specks.size;
  particles->shapeAngle = 22;
}

// A show on `showObject` that brings `item` (built hidden under it) to where the pet stands, for `seconds`.
DelayedPropShow& ShowAtThePet(GameObject& showObject, GameObject& item, PetController& pet, int action,
                              float seconds) {
  item.SetActive(false);
  auto* show = showObject.AddComponent<DelayedPropShow>();
  show->playerControl = &pet;
  show->ChildItem = &item;
  show->CurrentAniType = action;
  show->SetItemPos = true;
  show->MoveTime = seconds;
  return *show;
}

}  // namespace

void BuildGiftShow(platform::Scene& scene, PetController& pet) {
  GameObject* box = scene.Find("Box002");
  if (!box) return;
  const PropSounds& sounds = PropSoundBank();
  // The jack stands on the box's lid (the collider box is 0.4 high, centred on the item).
  GameObject& lid = scene.CreateGameObject("JackSpot", &box->transform());
  lid.transform().SetLocalPosition({0, 0.2f, 0});
  GameObject& jack = scene.CreateGameObject("Jack", &lid.transform());
  auto* bob = jack.AddComponent<platform::Animator>();
  bob->SetController(JackController());
  models::JackToy(scene, jack.transform());
  jack.SetActive(false);

  GameObject& showObject = scene.CreateGameObject("GiftShow");
  auto* show = showObject.AddComponent<TimedPropShow>();
  show->playerControl = &pet;
  show->ChildItem = &jack;
  show->ChildAni = bob;
  show->CurrentAniType = kGiftShowAction;
  show->MoveTime = 8;
  show->Clips = sounds.showClips;
  show->ClipTime = {0.2f, 1.4f};

  auto* speaker = box->AddComponent<platform::AudioSource>();
  auto* pause = box->AddComponent<ItemAnim>();
  pause->AudioSet = speaker;
  pause->anim = bob;
  pause->moveItem = show;
  pause->Clips = {sounds.pop};
  pause->ClipTime = {0};
}

ItemShow& BuildSpotlightShow(platform::Scene& scene, PetController& pet) {
  GameObject& showObject = scene.CreateGameObject("SpotlightShow");
  GameObject& light = models::Spotlight(scene, showObject.transform());
  Rising(light,
         {.color = Color(1.0f, 0.95f, 0.5f), .perSecond = 30, .speed = 1.4f, .lifetime = 1, .size = 0.08f});
  DelayedPropShow& show = ShowAtThePet(showObject, light, pet, kSpotlightShowAction, 3.5f);
  show.DelayStart = 0.3f;
  show.Clips = PropSoundBank().showClips;
  show.ClipTime = {0.1f, 1.8f};
  return show;
}

void BuildCarRideShow(platform::Scene& scene, PetController& pet) {
  GameObject& showObject = scene.CreateGameObject("CarRideShow");
  GameObject& car = models::RideOnCar(scene, showObject.transform());
  car.AddComponent<models::GrowIn>()->seconds = 0.3f;
  // As long as the pet's ride.
  ShowAtThePet(showObject, car, pet, kCarRideAction, 3.0f);
}

void AddCameraFlight(platform::Scene& scene, ItemShow& show, Vec3 closeUp, Vec3 lookAt) {
  GameObject& view = scene.CreateGameObject("CloseUp");
  view.transform().SetPosition(closeUp);
  view.transform().SetRotation(platform::LookRotation(lookAt - closeUp));
  show.IsCameraMove = true;
  show.Movetarget = &view.transform();
  show.DelayTime = 0.4f;
  show.MoveCameraTime = 1.0f;
  show.DelayBackTime = 2.5f;
}

void BuildPathWalk(platform::Scene& scene, PetController& pet, std::span<const Vec3> waypoints,
                   float seconds) {
  auto* path = pet.gameObject().AddComponent<platform::TweenPath>();
  path->waypoints.assign(waypoints.begin(), waypoints.end());
  path->duration = seconds;
  path->ease = platform::Ease::Linear;
  path->orientToPath = true;
  path->autoPlay = false;
  auto* walk = scene.CreateGameObject("PathWalk").AddComponent<PathWalk>();
  walk->playerControl = &pet;
  walk->CurrentAniType = kPathWalkAction;
}

void BuildEntrance(platform::Scene& scene, PetController& pet, Vec3 landing) {
  // The move ends at (0, -0.1666667, 1.7) of the stage; the stage is tilted down a little, so the plane
  // glides down onto the floor, turned so that it crosses the view and lands showing its wings, and sits so
  // that the end is the landing spot.
  GameObject& stage = scene.CreateGameObject("EntranceStage");
  stage.transform().SetEulerAngles({10, 50, -25});
  stage.transform().SetPosition(landing - stage.transform().rotation() * Vec3(0, -0.1666667f, 1.7f));
  GameObject& plane = models::PaperPlane(scene, stage.transform());
  plane.transform().SetLocalPosition({0, -0.1666667f, 1.7f});
  plane.AddComponent<EntranceMove>()->playerControl = &pet;
}

void BuildRadio(platform::Scene& scene, PetController& pet) {
  GameObject* item = scene.Find("Radio");
  if (!item) return;
  auto* speaker = item->AddComponent<platform::AudioSource>();
  speaker->group = platform::AudioGroup::Music;
  speaker->loop = true;
  speaker->playOnAwake = false;

  // The clock sits in the dial window, on the radio's front (the item's box is 0.4 high and 0.3 deep), small
  // enough that its six characters stay inside the window's 0.2.
  GameObject& clock = scene.CreateGameObject("Clock", &item->transform());
  clock.transform().SetLocalPosition({0.13f, 0.02f, -0.16f});
  auto* text = clock.AddComponent<platform::TextMesh>();
  text->characterSize = 0.058f;
  text->anchor = platform::TextAnchor::MiddleCenter;
  text->alignment = platform::TextLineAlignment::Center;
  text->color = Color(0.15f, 0.1f, 0.05f);

  // Shown while the music plays: a green light by the knob and notes rising from the speaker.
  GameObject& on = scene.CreateGameObject("RadioOn", &item->transform());
  on.transform().SetLocalPosition({-0.12f, 0.05f, -0.17f});
  auto* lamp = on.AddComponent<platform::MeshRenderer>();
  lamp->shape = platform::PrimitiveType::Sphere;
  lamp->material().SetColor(Color(0.3f, 1.0f, 0.4f));
  on.transform().SetLocalScale({0.04f, 0.04f, 0.04f});
  GameObject& notes = scene.CreateGameObject("Notes", &item->transform());
  notes.transform().SetLocalPosition({-0.12f, 0.1f, -0.2f});
  notes.transform().SetLocalEulerAngles({-90, 0, 0});
  Rising(
      notes,
      {.color = Color(0.25f, 0.35f, 0.9f), .perSecond = 4, .speed = 0.5f, .lifetime = 1.2f, .size = 0.06f});
  notes.transform().SetParent(&on.transform());
  on.SetActive(false);

  auto* radio = item->AddComponent<ItemRadio>();
  radio->PlayerControl = &pet;
  radio->RadioButton = &on;
  radio->AudioSet = speaker;
  radio->timeMesh = text;
  radio->Clips = PropSoundBank().music;
}

void BuildSocketLamp(platform::Scene& scene, Vec3 lampSpot) {
  GameObject* socket = scene.Find("Socket");
  if (!socket) return;
  GameObject& spot = scene.CreateGameObject("DeskLampSpot");
  spot.transform().SetPosition(lampSpot);
  GameObject& lamp = models::DeskLamp(scene, spot.transform());
  platform::Transform* glow = lamp.transform().Find("Glow");

  // The socket's picture: a small light over its holes.
  GameObject& light = scene.CreateGameObject("SocketLight", &socket->transform());
  light.transform().SetLocalPosition({0, 0.09f, -0.06f});
  auto* picture = light.AddComponent<platform::SpriteRenderer>();
  picture->drawSize = {0.06f, 0.06f};
  auto* appliance = socket->AddComponent<SocketAppliance>();
  appliance->diantaiObj = glow ? &glow->gameObject() : nullptr;
  appliance->socketSR = picture;
  platform::Sprite off, on;
  off.name = "socket_off";
  on.name = "socket_on";
  appliance->scoketSprites = {off, on};
  picture->sprite = off;
}

}  // namespace scenes
