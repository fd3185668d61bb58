// The few steps every generated mesh is built from (the built-in shapes and the model kit's): vertices,
// triangles turned to face the way their normals point, quads and grids of quads.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/render/primitive_mesh.h"

namespace platform::mesh_building {

inline std::uint32_t NextIndex(const Mesh& m) {
  return static_cast<std::uint32_t>(m.positions.size());
}

inline void AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
}

// Slivers of no area (the poles of a sphere, the tip of a cone) are left out.
inline void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (glm::dot(face, face) < 1e-14f) return;
  if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

inline void AddQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(m, a, b, c);
  AddTriangle(m, a, c, d);
}

// Joins a grid of `rows` x `columns` vertices (row after row from `first`) into quads.
inline void AddGrid(Mesh& m, std::uint32_t first, int rows, int columns) {
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      const auto at = [&](int rr, int cc) { return first + static_cast<std::uint32_t>(rr * columns + cc); };
      AddQuad(m, at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c));
    }
  }
}

}  // namespace platform::mesh_building
