// LivingRoomDecor: the decorations placed in the living room: the plant by the shelf, the star rug in front
// of the sofa and the mint wallpaper on its walls, shown from the stored "Placed_" values at Start and
// whenever the belongings change.
#pragma once

#include <utility>
#include <vector>

#include "pet/pet_items.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {
class MeshRenderer;
}

namespace scenes {

class LivingRoomDecor : public platform::Behaviour {
 public:
  // Each placeable model, and the walls that the wallpaper covers.
  std::vector<std::pair<const PetItem*, platform::Ref<platform::GameObject>>> pieces;
  std::vector<platform::Ref<platform::MeshRenderer>> walls;

  void Start() override;
  void Update() override;

 private:
  void Show();
  unsigned seen_ = 0;
};

// Builds the decorations (hidden) into the living room, whose back wall stands at z `backWall` and whose
// walls are the "Room" shell's.
void BuildLivingRoomDecor(platform::Scene& scene, float backWall);

}  // namespace scenes
