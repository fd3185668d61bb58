// The engine's vector and rotation types: glm types under short names, and angle constants.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#ifndef GLM_FORCE_LEFT_HANDED
#error "The engine's world is left-handed: build with GLM_FORCE_LEFT_HANDED."
#endif

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

}  // namespace platform
