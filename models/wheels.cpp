// Tyres and hubs.
#include "models/wheels.h"

#include "models/palette.h"

namespace models {

void AddWheels(platform::Scene& scene, ModelBuilder& car, float radius, float width,
               std::span<const WheelPlace, 4> places) {
  const Paint tyre{palette::kRubber, nullptr, {1, 1}, 0.2f};
  const Paint hub{palette::kChrome, nullptr, {1, 1}, 0.9f};
  // The hub stands a little proud of the tyre on both faces.
  const float proud = width * 0.07f;
  for (const WheelPlace& w : places) {
    // Cylinders stand along Y; turned by 90 degrees about X they run along +Z from their origin.
    platform::GameObject& wheel = car.Part(w.name, platform::mesh_kit::Cylinder(radius, radius, width), tyre,
                                           {w.x, radius, w.z}, {90, 0, 0});
    ModelBuilder(scene, wheel)
        .Part("Hub", platform::mesh_kit::Cylinder(radius * 0.46f, radius * 0.46f, width + proud), hub,
              {0, -proud / 2, 0});
  }
}

}  // namespace models
