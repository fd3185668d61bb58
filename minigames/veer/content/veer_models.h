// The turning-path runner's models, built with the model kit: the road's straight and corner tiles, toy
// vehicles, the pickups and the roadside decorations. Tiles are 2 x 2 with their top at y 0; a straight
// runs along Z, a corner joins its -Z side to its +X side. Vehicles face +Z, the way they drive.
#pragma once

#include "platform/core/scene.h"
#include "platform/math/color.h"

namespace scenes::veer_models {

// "Asphalt", "Dash0", "Dash1", "KerbLeft", "KerbRight" and their red blocks.
platform::GameObject& StraightTile(platform::Scene& scene, platform::Transform& parent);
// "Asphalt", "KerbFar", "KerbBack", "KerbPost", the turning line's dashes and the arrow.
platform::GameObject& CornerTile(platform::Scene& scene, platform::Transform& parent);

enum class VehicleKind { Racer, Van, Taxi, Jeep };
// "Body", "Cabin", "Roof", "Wheel0".."Wheel3", "LightLeft", "LightRight" and the kind's own parts (the
// racer's "Stripe" and "Spoiler", the van's "Windows", the taxi's "Sign", the jeep's "RollBar"): about 1.1
// long along Z.
platform::GameObject& Vehicle(platform::Scene& scene, platform::Transform& parent, VehicleKind kind,
                              platform::Color paint);

// "Coin": a gold coin standing on its rim, turned to face the camera.
platform::GameObject& Coin(platform::Scene& scene, platform::Transform& parent);
// "GemTop", "GemBottom": a blue gem.
platform::GameObject& Gem(platform::Scene& scene, platform::Transform& parent);

// Roadside decorations, each about one unit across.
platform::GameObject& RoundTree(platform::Scene& scene, platform::Transform& parent);
platform::GameObject& PineTree(platform::Scene& scene, platform::Transform& parent);
platform::GameObject& Bush(platform::Scene& scene, platform::Transform& parent);
platform::GameObject& Rock(platform::Scene& scene, platform::Transform& parent);
platform::GameObject& ToyHouse(platform::Scene& scene, platform::Transform& parent, platform::Color walls,
                               platform::Color roof);

}  // namespace scenes::veer_models
