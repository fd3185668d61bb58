// Lifting, following and setting down the dragged pet.
#include "pet/pet_drag.h"

#include <algorithm>

#include "pet/pet_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/math/scalar.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"

namespace pet_rules {

platform::Vec3 DragTarget(float heldX, float addY, float startZ, float currentY, const DragBox& box) {
  constexpr float kDepthPerHeight = 4;
  return {platform::Clamp(heldX, box.minX, box.maxX), currentY,
          platform::Clamp(startZ + kDepthPerHeight * addY, box.minZ, box.maxZ)};
}

}  // namespace pet_rules

namespace {
constexpr float kFollowRate = 3;
}

// The order matters: the pet comes from the controller, and its animator and highlight come from
// the pet. References already set are kept.
void PetDrag::Resolve() {
  platform::Engine& e = engine();
  if (!PlayerControl) PlayerControl = e.FindObjectOfType<PetController>();
  if (!Player && PlayerControl) Player = &PlayerControl->transform();
  if (!PlayerAni && Player) PlayerAni = Player->gameObject().GetComponent<platform::Animator>();
  if (!SelectParticle && Player) {
    if (platform::Transform* highlight = Player->Find("SelectParticle"))
      SelectParticle = &highlight->gameObject();
  }
}

void PetDrag::OnEnable() {
  Resolve();
  platform::Transform* pet = Player.get();
  if (!pet) return;
  // Read before SetHeight lifts the pet, so the offset and the start values refer to where it
  // stood.
  const platform::Vec3 position = pet->position();
  if (platform::Camera* camera = platform::Camera::main(engine())) {
    // Its z is the pet's distance from the camera. It stays fixed during the drag, so each pointer
    // position is turned into a world point at that same depth.
    screenSpace = camera->WorldToScreenPoint(position);
    const platform::Vec2 pointer = platform::ReadPointer(platform::Input::Of(engine())).position;
    offset = position - camera->ScreenToWorldPoint({pointer.x, pointer.y, screenSpace.z});
  }
  startZ = position.z;
  startY = position.y;
  addY = 0;
  if (PlayerAni) PlayerAni->SetBool("Drag", true);
  if (SelectParticle) SelectParticle->SetActive(true);
  if (PlayerControl) PlayerControl->IsDrag = true;
  SetHeight(kLiftHeight);
}

void PetDrag::OnDisable() {
  if (PlayerAni) PlayerAni->SetBool("Drag", false);
  if (SelectParticle) SelectParticle->SetActive(false);
  if (PlayerControl) PlayerControl->IsDrag = false;
  // Only the height returns to 0; the pet stays at the x and z it was dragged to.
  SetHeight(0);
}

void PetDrag::Update() {
  platform::Transform* pet = Player.get();
  platform::Camera* camera = platform::Camera::main(engine());
  const platform::PointerState pointer = platform::ReadPointer(platform::Input::Of(engine()));
  // While the pointer is not held the pet stops where it is, even short of its target.
  if (!pet || !camera || !pointer.held) return;
  // Where the pet is held: the pointer's world point plus the grab offset, so the pet does not jump when
  // it is grabbed away from its feet.
  const platform::Vec3 p =
      camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, screenSpace.z}) + offset;
  addY = p.y - startY;
  const platform::Vec3 position = pet->position();
  const platform::Vec3 target =
      pet_rules::DragTarget(p.x, addY, startZ, position.y, {MinX, MaxX, MinZ, MaxZ});
  // Covers part of the remaining way each frame: 0.06 of it at 0.02 seconds. A frame of 0.5
  // seconds would give 1.5, and the clamp to 1 keeps the pet from overshooting.
  const float t = std::clamp(kFollowRate * engine().time.deltaTime, 0.0f, 1.0f);
  pet->SetPosition(position + (target - position) * t);
}

// Works on the local height, unlike Update, which moves the pet in world space.
void PetDrag::SetHeight(float y) {
  if (platform::Transform* pet = Player.get()) {
    const platform::Vec3 local = pet->localPosition();
    pet->SetLocalPosition({local.x, y, local.z});
  }
}
