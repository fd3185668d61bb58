// The four wheels of a toy car: black tyres with chrome hubs, turned to roll along X.
#pragma once

#include <span>

#include "models/model_kit.h"

namespace models {

struct WheelPlace {
  const char* name;
  // Where the tyre's outer face is on the car's floor plan.
  float x, z;
};

// Tyres of `radius` and `width` under `car`, standing on its floor.
void AddWheels(platform::Scene& scene, ModelBuilder& car, float radius, float width,
               std::span<const WheelPlace, 4> places);

}  // namespace models
