// Pieces every room of the house and the yard is built from: primitive shapes, the main camera with its
// opening swing, the two UI roots, the floor the pet stands on, the tap marker and the pet itself.
#pragma once

#include "pet/look/pet_animator.h"
#include "pet/pet_controller.h"
#include "platform/core/scene.h"
#include "platform/math/color.h"
#include "platform/render/primitive_mesh.h"

namespace scenes::room_kit {

// A primitive of `scale` at `position` (local to `parent` when given), turned by `euler` degrees.
platform::GameObject& Shape(platform::Scene& scene, const char* name, platform::PrimitiveType shape,
                            platform::Vec3 position, platform::Vec3 scale, platform::Color color,
                            platform::Transform* parent = nullptr, platform::Vec3 euler = {0, 0, 0});

// An empty object at `position` that a piece of furniture is built under.
platform::Transform& Group(platform::Scene& scene, const char* name, platform::Vec3 position);

// "Main Camera", tagged "MainCamera", with its audio listener and the "Prologue" swing from `opening`.
platform::GameObject& Camera(platform::Scene& scene, const CameraPose& place, const CameraPose& opening,
                             platform::Color background);

// The toolkit's "UI Root" with its event camera, and the engine UI's canvas with its event system: the
// pet's pointer checks consult both.
platform::GameObject& Ui(platform::Scene& scene);

// A rectangle of the XZ plane.
struct Box {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

// The floor over `box` on the "MoveLand" layer.
platform::GameObject& Floor(platform::Scene& scene, const Box& box, platform::Color color);

// The back wall of the kitchen and the bedroom stands at this depth.
inline constexpr float kIndoorBackWall = 4;

// How the tap marker bursts: particles a second, their speed, size and colour.
struct TapBurst {
  float rate = 0, speed = 0, size = 0;
  platform::Color color;
};

// "ClickCircle", the burst that marks where a tap on the floor sends the pet.
platform::GameObject& ClickCircle(platform::Scene& scene, const TapBurst& burst);

// The pet of a room of type `room` standing at `spot`, its idle spot, with its voice bubble under the
// scene's "UI Root" when there is one.
PetController& Pet(platform::Scene& scene, PetController::SceneType room, platform::Vec3 spot);

}  // namespace scenes::room_kit
