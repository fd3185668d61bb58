// Surface properties of a collider: how much it grips and how much it bounces, and how two surfaces combine.
#pragma once

#include <algorithm>

namespace platform {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
  float friction = 0.6f;
  // 0: no bounce; 1: bounces back with the speed it came in with.
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

// The value two touching surfaces use. When their modes differ the stronger one decides
// (Maximum, then Multiply, then Minimum, then Average).
inline float CombineMaterialValues(float a, PhysicMaterialCombine modeA, float b,
                                   PhysicMaterialCombine modeB) {
  switch (std::max(modeA, modeB, [](PhysicMaterialCombine x, PhysicMaterialCombine y) {
    return static_cast<int>(x) < static_cast<int>(y);
  })) {
    case PhysicMaterialCombine::Minimum:
      return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
      return a * b;
    case PhysicMaterialCombine::Maximum:
      return std::max(a, b);
    case PhysicMaterialCombine::Average:
      break;
  }
  return (a + b) * 0.5f;
}

}  // namespace platform
