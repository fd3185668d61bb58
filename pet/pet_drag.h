// PetDrag: enabled exactly while the pet is dragged. Enabling lifts the pet and plays its drag pose,
// every frame moves it after the pointer inside a box of the room, disabling sets it down again.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace platform {
class Animator;
class GameObject;
class Transform;
}  // namespace platform

class PetController;

namespace pet_rules {

// The box of world positions the dragged pet stays in.
struct DragBox {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

// Where the dragged pet heads for, held at `heldX` and `addY` above where the drag started: height becomes
// depth away from the camera, four units for each unit of height.
platform::Vec3 DragTarget(float heldX, float addY, float startZ, float currentY, const DragBox& box);

}  // namespace pet_rules

class PetDrag : public platform::Behaviour {
 public:
  // Configuration; the references are found in the scene when unset.
  platform::Ref<platform::Transform> Player;
  platform::Ref<platform::Animator> PlayerAni;
  platform::Ref<PetController> PlayerControl;
  platform::Ref<platform::GameObject> SelectParticle;
  float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;

  // State of the drag.
  platform::Vec3 screenSpace{0, 0, 0};
  platform::Vec3 offset{0, 0, 0};
  float startY = 0, startZ = 0;
  float addY = 0;

  // Local height of the lifted pet.
  static constexpr float kLiftHeight = 0.5f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Resolve();
  void SetHeight(float y);
};
