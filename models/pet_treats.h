// What the store sells the pet, as models: food, things to wear, decorations for the living room, and the
// thought bubble a hungry pet shows. Each stands on (or, worn, sits on) the parent's origin, faces -Z and
// builds its parts under a new root of the given name.
#pragma once

#include "platform/core/scene.h"

namespace models {

// "Fruit", "Stalk", "Leaf": an apple 0.3 across.
platform::GameObject& Apple(platform::Scene& scene, platform::Transform& parent, const char* name = "Apple");
// "Plate", "Sponge", "Cream", "Icing", "Cherry": a round cake 0.34 across on its plate, 0.3 high.
platform::GameObject& Cake(platform::Scene& scene, platform::Transform& parent, const char* name = "Cake");
// "Dome", "Top", "Brim", "Button": a peaked cap for a head 0.95 across, 0.28 high; its origin is the middle
// of its rim, the peak points -Z.
platform::GameObject& Cap(platform::Scene& scene, platform::Transform& parent, const char* name = "Cap");
// "Band", "Point0".."Point4", "Jewel": a gold crown 0.44 across, 0.32 high.
platform::GameObject& Crown(platform::Scene& scene, platform::Transform& parent, const char* name = "Crown");
// "Knot", "LoopLeft", "LoopRight": a bow 0.46 wide, centred on the origin.
platform::GameObject& Bow(platform::Scene& scene, platform::Transform& parent, const char* name = "Bow");
// "Star", "Border": a star-shaped rug `size` across, lying flat on the floor.
platform::GameObject& StarRug(platform::Scene& scene, platform::Transform& parent, float size,
                              const char* name = "StarRug");
// "Roll", "Sheet", "Core": a roll of mint wallpaper 0.5 long with a length of it hanging down.
platform::GameObject& WallpaperRoll(platform::Scene& scene, platform::Transform& parent,
                                    const char* name = "WallpaperRoll");
// "Cloud", "Puff0".."Puff3", "Trail0", "Trail1": a thought bubble 0.8 across, centred on the origin, its
// trail running down to the left; what it thinks of goes on "Cloud".
platform::GameObject& ThoughtBubble(platform::Scene& scene, platform::Transform& parent,
                                    const char* name = "ThoughtBubble");

}  // namespace models
