// The built-in shapes mesh renderers draw, as triangle meshes in the object's local space.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/bounds.h"

namespace platform {

// Box: unit cube. Sphere: diameter 1. Cylinder and Capsule: diameter 1, height 2, along Y. Plane: 10 x 10 in
// XZ facing +Y. Quad: 1 x 1 in XY facing -Z (towards an unrotated camera in front of it).
enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Quad };

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  // Three per triangle, wound clockwise seen from outside (the cross product of the edges points outwards).
  std::vector<std::uint32_t> indices;
  Bounds bounds;
};

// Built on first use and shared for the whole process.
const Mesh& GetPrimitiveMesh(PrimitiveType type);
Bounds PrimitiveBounds(PrimitiveType type);

}  // namespace platform
