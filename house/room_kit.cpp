// The rooms' common pieces.
#include "house/room_kit.h"

#include "house/house_config.h"
#include "house/house_pet.h"
#include "house/pet_voice_cue.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/layers.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_widget.h"

namespace scenes::room_kit {

using platform::GameObject;

GameObject& Shape(platform::Scene& scene, const char* name, platform::PrimitiveType shape,
                  platform::Vec3 position, platform::Vec3 scale, platform::Color color,
                  platform::Transform* parent, platform::Vec3 euler) {
  // The position, angles and scale are local, so they are relative to `parent` when one is given.
  GameObject& go = scene.CreateGameObject(name, parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
  go.transform().SetLocalScale(scale);
  auto* mesh = go.AddComponent<platform::MeshRenderer>();
  mesh->shape = shape;
  mesh->material().SetColor(color);
  return go;
}

// The group has no parent, so its position is a world position; pieces built under the returned
// transform are placed relative to it.
platform::Transform& Group(platform::Scene& scene, const char* name, platform::Vec3 position) {
  GameObject& go = scene.CreateGameObject(name);
  go.transform().SetPosition(position);
  return go.transform();
}

// `place` is the resting pose. It is set on the transform directly and also goes to the animator's
// controller, together with `opening`.
GameObject& Camera(platform::Scene& scene, const CameraPose& place, const CameraPose& opening,
                   platform::Color background) {
  GameObject& go = scene.CreateGameObject("Main Camera");
  // BuildRoomControls finds the camera by this tag, not by its name, and builds nothing without
  // it.
  go.tag = "MainCamera";
  go.transform().SetLocalPosition(place.position);
  go.transform().SetLocalEulerAngles(place.euler);
  auto* camera = go.AddComponent<platform::Camera>();
  camera->fieldOfView = 50;
  camera->backgroundColor = background;
  go.AddComponent<platform::AudioListener>();
  // The controller takes the opening pose first and the resting one second, the reverse of this
  // function's own parameters. Both have the same type, so a swap would still compile.
  go.AddComponent<platform::Animator>()->SetController(CameraAnimatorController(opening, place));
  return go;
}

// Call this before Pet and BuildRoomControls: both look up "UI Root" by name. The canvas and the
// event system are separate top-level objects, not children of the returned root.
GameObject& Ui(platform::Scene& scene) {
  GameObject& root = scene.CreateGameObject("UI Root");
  root.AddComponent<platform::UIRoot>();
  scene.CreateGameObject("Camera", &root.transform()).AddComponent<platform::UICamera>();
  scene.CreateGameObject("Canvas").AddComponent<platform::Canvas>();
  scene.CreateGameObject("EventSystem").AddComponent<platform::EventSystem>();
  return root;
}

// The plane is centred on the box, and the division by 10 takes the Plane shape as 10 units a side
// at scale 1. For x from -3 to 5 the centre is 1 and the scale 0.8. Each maximum must exceed its
// minimum, or the floor is flattened or mirrored.
GameObject& Floor(platform::Scene& scene, const Box& box, platform::Color color) {
  GameObject& floor = Shape(scene, "Floor", platform::PrimitiveType::Plane,
                            {(box.minX + box.maxX) / 2, 0, (box.minZ + box.maxZ) / 2},
                            {(box.maxX - box.minX) / 10, 1, (box.maxZ - box.minZ) / 10}, color);
  floor.layer = platform::Layers::NameToLayer("MoveLand");
  floor.AddComponent<platform::PlaneCollider>();
  return floor;
}

GameObject& ClickCircle(platform::Scene& scene, const TapBurst& burst) {
  GameObject& marker = scene.CreateGameObject("ClickCircle");
  auto* particles = marker.AddComponent<platform::ParticleSystem>();
  // One burst per play, and none until something starts it. Specks are emitted for 0.3 seconds and
  // live 0.6, so the last fades about 0.9 seconds after the start; a rate of 40 would give about
  // 12 specks.
  particles->loop = false;
  particles->playOnAwake = false;
  particles->duration = 0.3f;
  particles->emissionRate = burst.rate;
  particles->startLifetime = 0.6f;
  particles->startSpeed = burst.speed;
  particles->startSize = burst.size;
  particles->shapeAngle = 80;
  particles->startColor = burst.color;
  // Turns the emitter's local z, the direction of the cone, to point straight up from the floor.
  marker.transform().SetEulerAngles({-90, 0, 0});
  return marker;
}

PetController& Pet(platform::Scene& scene, PetController::SceneType room, platform::Vec3 spot) {
  // A separate object rather than a child of the pet, so it keeps marking the starting spot when
  // the pet walks or is dragged away.
  GameObject& place = scene.CreateGameObject("PlayerPos");
  place.transform().SetPosition(spot);
  PetController& pet = BuildHousePet(scene, room, spot, DefaultHouseConfig());
  pet.PlayerPos = &place.transform();
  // Without a "UI Root" the pet is still built and returned, just without its voice cue.
  if (GameObject* root = scene.Find("UI Root")) BuildVoiceCue(scene, *root, pet);
  return pet;
}

}  // namespace scenes::room_kit
