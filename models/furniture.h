// Furniture models for the rooms of the house. Each stands on its parent's origin, faces -Z and builds its
// parts under a new root of the given name; every one drops a soft shadow on the floor.
#pragma once

#include "platform/core/scene.h"

namespace models {

// "Base", "SeatLeft", "SeatRight", "Back", "ArmLeft", "ArmRight", "Leg0".."Leg3", "Cushion": 2.2 wide,
// 0.9 high, 0.9 deep.
platform::GameObject& Sofa(platform::Scene& scene, platform::Transform& parent, const char* name = "Sofa");
// "Filling", "PuffFront", "PuffBack", "Button": a plump square cushion 0.42 wide, 0.38 high, standing on
// its bottom edge.
platform::GameObject& Cushion(platform::Scene& scene, platform::Transform& parent,
                              const char* name = "Cushion");
// "Frame", "Mattress", "Blanket", "Pillow", "Headboard", "Footboard": 1.4 wide, 2.1 long (Z), 1.0 high at
// the headboard (which stands at +Z).
platform::GameObject& Bed(platform::Scene& scene, platform::Transform& parent, const char* name = "Bed");
// "Board", "BracketLeft", "BracketRight": a wall shelf `width` long, its back at z 0 (on the wall) and its
// top at y 0, so things stood on it sit at the parent's origin height.
platform::GameObject& WallShelf(platform::Scene& scene, platform::Transform& parent, float width,
                                const char* name = "WallShelf");
// "Base", "Pole", "Shade", "Bulb", "Glow": a floor lamp 1.6 high whose shade glows.
platform::GameObject& FloorLamp(platform::Scene& scene, platform::Transform& parent,
                                const char* name = "FloorLamp");
// "Pot", "Soil", "Stem", "Leaf0".."Leaf6": a potted plant about 1.1 high.
platform::GameObject& PottedPlant(platform::Scene& scene, platform::Transform& parent,
                                  const char* name = "PottedPlant");
// "Weave": an oval rug `size` across (X, Z), lying flat on the floor.
platform::GameObject& Rug(platform::Scene& scene, platform::Transform& parent, platform::Vec2 size,
                          const char* name = "Rug");

}  // namespace models
