// The lane hopper's models, built with the model kit: plush characters, the lanes' ground, the traffic
// (cars, trucks, logs, a train) and the pickups. Characters face +X (the way they hop forward); traffic
// faces +Z (the way it drives before the lane turns it).
#pragma once

#include "platform/core/scene.h"
#include "platform/math/color.h"

namespace scenes::hop_models {

struct PlushColors {
  platform::Color fur, belly, ears;
};

// "Body", "Belly", "Head", "Muzzle", "Nose", "EyeLeft", "EyeRight", "EarLeft", "EarRight", "FootLeft",
// "FootRight", "PawLeft", "PawRight", "Tail": a plush toy about 0.8 high. `longEars` gives bunny ears.
platform::GameObject& PlushHopper(platform::Scene& scene, platform::Transform& parent, const char* name,
                                  const PlushColors& colors, bool longEars);

// Ground strips 1 unit along X and 18 along Z, their top at y 0 of `parent` (the river's water lower).
void GrassGround(platform::Scene& scene, platform::Transform& parent, bool light);
void RoadGround(platform::Scene& scene, platform::Transform& parent);
void RiverGround(platform::Scene& scene, platform::Transform& parent);
void RailGround(platform::Scene& scene, platform::Transform& parent);

// "Body", "Cabin", "Wheel0".."Wheel3", "LightLeft", "LightRight": a toy car 1.1 long along Z.
platform::GameObject& Car(platform::Scene& scene, platform::Transform& parent, platform::Color paint);
// "Cab", "Box", wheels: 2.2 long.
platform::GameObject& Truck(platform::Scene& scene, platform::Transform& parent, platform::Color paint);
// "Trunk", "EndFront", "EndBack": a floating log `length` long along Z.
platform::GameObject& Log(platform::Scene& scene, platform::Transform& parent, float length);
// "Engine", "Wagon0", "Wagon1", "Chimney": a toy train 7 long.
platform::GameObject& Train(platform::Scene& scene, platform::Transform& parent);
// "Trunk", "Crown": a round tree.
platform::GameObject& Tree(platform::Scene& scene, platform::Transform& parent);
// "Coin": a gold coin standing on its rim.
platform::GameObject& Coin(platform::Scene& scene, platform::Transform& parent);
// "Star": the power-up pickup.
platform::GameObject& Star(platform::Scene& scene, platform::Transform& parent);
// "Lamp": the red light that warns of a train.
platform::GameObject& WarningLamp(platform::Scene& scene, platform::Transform& parent);

}  // namespace scenes::hop_models
