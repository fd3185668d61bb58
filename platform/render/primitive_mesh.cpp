// Generation of the built-in shapes.
#include "platform/render/primitive_mesh.h"

#include <array>
#include <cmath>

#include "platform/render/mesh_building.h"

namespace platform {
namespace {

// Builds the six built-in shapes as indexed triangle meshes, all together on the first call of
// GetPrimitiveMesh. Each generator appends vertices with normals and UVs and then indexes them,
// and Make adds the bounds from PrimitiveBounds, which can also be asked without building a mesh.
// The dimensions therefore stand both in the generators and in PrimitiveBounds and must change
// together.
constexpr int kSegments = 24;
constexpr int kRings = 16;

using namespace mesh_building;

Mesh MakeBox() {
  Mesh m;
  const std::array<Vec3, 6> normals{Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                    Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};
  for (const Vec3& n : normals) {
    // The top and bottom faces need their own u, as the cross product of Y with a normal along Y
    // is zero. For +X this gives u = -Z and v = +Y.
    const Vec3 u = std::fabs(n.y) > 0.5f ? Vec3(1, 0, 0) : glm::cross(Vec3(0, 1, 0), n);
    const Vec3 v = glm::cross(n, u);
    // Each face gets four vertices of its own, 24 in all, because corners shared between faces
    // could not hold a separate normal for each.
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    AddVertex(m, (n - u - v) * 0.5f, n, Vec2(0, 0));
    AddVertex(m, (n + u - v) * 0.5f, n, Vec2(1, 0));
    AddVertex(m, (n + u + v) * 0.5f, n, Vec2(1, 1));
    AddVertex(m, (n - u + v) * 0.5f, n, Vec2(0, 1));
    AddQuad(m, first, first + 1, first + 2, first + 3);
  }
  return m;
}

// Rings of a sphere of radius 0.5 from the top pole down; a capsule lifts the upper half by +0.5 and lowers
// the lower half by 0.5, repeating the equator so the band between the halves is its cylinder.
Mesh MakeRound(bool capsule) {
  Mesh m;
  const int rings = capsule ? kRings + 1 : kRings;
  for (int r = 0; r <= rings; ++r) {
    int ring = r;
    float lift = 0;
    if (capsule) {
      // Rows 0 to 8 are the upper half. Row 9 repeats ring 8, the equator, with the opposite lift,
      // so the two rows lie at y = 0.5 and -0.5 and the poles at 1 and -1.
      ring = r <= kRings / 2 ? r : r - 1;
      lift = r <= kRings / 2 ? 0.5f : -0.5f;
    }
    const float theta = kPi * static_cast<float>(ring) / kRings;
    // The last column repeats the first position with u = 1; without it the final segment would
    // run the texture backwards from 23/24 to 0.
    for (int s = 0; s <= kSegments; ++s) {
      const float phi = 2 * kPi * static_cast<float>(s) / kSegments;
      const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      AddVertex(m, n * 0.5f + Vec3(0, lift, 0), n,
                Vec2(static_cast<float>(s) / kSegments, 1 - static_cast<float>(r) / rings));
    }
  }
  // The counts are vertices, not cells: 17 rows of 25 for the sphere, 18 for the capsule.
  AddGrid(m, 0, rings + 1, kSegments + 1);
  return m;
}

Mesh MakeCylinder() {
  Mesh m;
  for (int r = 0; r < 2; ++r) {
    for (int s = 0; s <= kSegments; ++s) {
      const float phi = 2 * kPi * static_cast<float>(s) / kSegments;
      const Vec3 n(std::cos(phi), 0, std::sin(phi));
      AddVertex(m, n * 0.5f + Vec3(0, r == 0 ? 1.0f : -1.0f, 0), n,
                Vec2(static_cast<float>(s) / kSegments, r == 0 ? 1.0f : 0.0f));
    }
  }
  AddGrid(m, 0, 2, kSegments + 1);
  // The caps add their own rim vertices, since the side's point outwards and these must point
  // along Y.
  for (float y : {1.0f, -1.0f}) {
    const Vec3 n(0, y, 0);
    const auto centre = static_cast<std::uint32_t>(m.positions.size());
    AddVertex(m, Vec3(0, y, 0), n, Vec2(0.5f, 0.5f));
    for (int s = 0; s <= kSegments; ++s) {
      const float phi = 2 * kPi * static_cast<float>(s) / kSegments;
      const Vec2 c(std::cos(phi), std::sin(phi));
      AddVertex(m, Vec3(c.x * 0.5f, y, c.y * 0.5f), n, c * 0.5f + Vec2(0.5f));
    }
    // The rim occupies centre + 1 to centre + 25, its last vertex repeating the first, so the
    // final triangle needs no wrap-around.
    for (int s = 0; s < kSegments; ++s) {
      AddTriangle(m, centre, centre + 1 + static_cast<std::uint32_t>(s),
                  centre + 2 + static_cast<std::uint32_t>(s));
    }
  }
  return m;
}

// `u` and `v` are half-extents from the centre: the plane's 5 makes it 10 wide.
Mesh MakeFlat(Vec3 u, Vec3 v, Vec3 n) {
  Mesh m;
  AddVertex(m, -u - v, n, Vec2(0, 0));
  AddVertex(m, u - v, n, Vec2(1, 0));
  AddVertex(m, u + v, n, Vec2(1, 1));
  AddVertex(m, -u + v, n, Vec2(0, 1));
  AddQuad(m, 0, 1, 2, 3);
  return m;
}

Mesh Make(PrimitiveType type) {
  Mesh m;
  switch (type) {
    case PrimitiveType::Box:
      m = MakeBox();
      break;
    case PrimitiveType::Sphere:
      m = MakeRound(false);
      break;
    case PrimitiveType::Capsule:
      m = MakeRound(true);
      break;
    case PrimitiveType::Cylinder:
      m = MakeCylinder();
      break;
    case PrimitiveType::Plane:
      m = MakeFlat(Vec3(5, 0, 0), Vec3(0, 0, 5), Vec3(0, 1, 0));
      break;
    case PrimitiveType::Quad:
      m = MakeFlat(Vec3(0.5f, 0, 0), Vec3(0, 0.5f, 0), Vec3(0, 0, -1));
      break;
  }
  m.bounds = PrimitiveBounds(type);
  return m;
}

}  // namespace

// The second argument of Bounds is the half-size, so the unit cube has 0.5.
Bounds PrimitiveBounds(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box:
    case PrimitiveType::Sphere:
      return Bounds(Vec3(0), Vec3(0.5f));
    case PrimitiveType::Cylinder:
    case PrimitiveType::Capsule:
      return Bounds(Vec3(0), Vec3(0.5f, 1.0f, 0.5f));
    case PrimitiveType::Plane:
      return Bounds(Vec3(0), Vec3(5.0f, 0.0f, 5.0f));
    case PrimitiveType::Quad:
      return Bounds(Vec3(0), Vec3(0.5f, 0.5f, 0.0f));
  }
  return Bounds();
}

const Mesh& GetPrimitiveMesh(PrimitiveType type) {
  // Indexed by the enum's value, so the entries must keep the order of PrimitiveType, and a new
  // shape needs an entry here and a larger array.
  static const std::array<Mesh, 6> meshes{Make(PrimitiveType::Box),      Make(PrimitiveType::Sphere),
                                          Make(PrimitiveType::Cylinder), Make(PrimitiveType::Capsule),
                                          Make(PrimitiveType::Plane),    Make(PrimitiveType::Quad)};
  return meshes[static_cast<std::size_t>(type)];
}

}  // namespace platform
