// The model kit's meshes: the size they were asked for, every triangle facing outwards, shared per
// parameters, and outlines (concave ones too) capped without holes or overlaps.
#include "platform/render/mesh_kit.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/render/mesh_renderer.h"
#include "platform/render/procedural_texture.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Builds meshes with the model kit and checks them by arithmetic: array sizes, bounds, winding and
// cap areas, then a renderer holding one of them and the generated textures. Meshes are read as
// triangle lists, three indices at a time, with corners looked up through the index array. A
// triangle's area is half the length of the cross product of two edges; summed over the caps of a
// concave outline, it falls short if there is a hole and overshoots if triangles overlap.
float TriangleArea(const Mesh& m, std::size_t i) {
  const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
             c = m.positions[m.indices[i + 2]];
  return glm::length(glm::cross(b - a, c - a)) * 0.5f;
}

TEST(MeshKit, ShapesHaveTheirSizeAndFaceOutwards) {
  const std::array<Vec2, 4> square{Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f),
                                   Vec2(-0.5f, 0.5f)};
  // The second box asks for a radius of 5 on a unit cube yet must keep the cube's bounds, so the
  // radius has to be limited to what fits. Cylinders stand on y = 0, while the capsule is centred
  // and its length of 3 includes the round ends.
  struct Case {
    const char* name;
    mesh_kit::MeshPtr mesh;
    Vec3 min, max;
  } cases[] = {
      {"rounded box", mesh_kit::RoundedBox({2, 1, 0.5f}, 0.1f), {-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}},
      {"fully rounded box", mesh_kit::RoundedBox({1, 1, 1}, 5), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"cylinder", mesh_kit::Cylinder(0.5f, 0.5f, 2), {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}},
      {"cone", mesh_kit::Cylinder(0.5f, 0, 1), {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
      {"torus", mesh_kit::Torus(1, 0.25f), {-1.25f, -0.25f, -1.25f}, {1.25f, 0.25f, 1.25f}},
      {"capsule", mesh_kit::Capsule(0.5f, 3), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
      {"extruded square", mesh_kit::Extrusion(square, 0.4f), {-0.5f, -0.5f, -0.2f}, {0.5f, 0.5f, 0.2f}},
  };
  for (const Case& c : cases) {
    const Mesh& m = *c.mesh;
    ASSERT_FALSE(m.indices.empty()) << c.name;
    EXPECT_EQ(m.indices.size() % 3, 0u) << c.name;
    // One index addresses position, normal and uv alike, so the three arrays must have equal
    // length.
    EXPECT_EQ(m.normals.size(), m.positions.size()) << c.name;
    EXPECT_EQ(m.uvs.size(), m.positions.size()) << c.name;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(m.bounds.min()[axis], c.min[axis], 1e-3f) << c.name << " axis " << axis;
      EXPECT_NEAR(m.bounds.max()[axis], c.max[axis], 1e-3f) << c.name << " axis " << axis;
    }
    // These shapes are convex (the torus about its tube), so outwards is away from the middle.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      const Vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                 d = m.positions[m.indices[i + 2]];
      // The direction of this cross product follows the order of the corners, so reversed winding
      // flips the sign of the dot product below.
      const Vec3 face = glm::cross(b - a, d - a);
      Vec3 middle = m.bounds.center;
      if (std::string_view(c.name) == "torus") {
        const Vec3 centroid = (a + b + d) / 3.0f;
        // The reference is the nearest point on the circle inside the tube: the centroid dropped
        // to y = 0 and scaled to length 1, which works because the ring's radius is 1. Measured
        // from the torus's centre, the inner side of the tube would seem to face inwards.
        middle = glm::normalize(Vec3(centroid.x, 0, centroid.z));
      }
      // The small negative limit lets triangles without area pass, whose cross product is zero
      // give or take rounding.
      ASSERT_GT(glm::dot(face, (a + b + d) / 3.0f - middle), -1e-6f) << c.name << " triangle " << i / 3;
    }
  }
}

TEST(MeshKit, SameParametersShareOneMesh) {
  // These compare pointers, so equality means one and the same mesh object, not two with equal
  // contents.
  EXPECT_EQ(mesh_kit::RoundedBox({1, 2, 3}, 0.2f), mesh_kit::RoundedBox({1, 2, 3}, 0.2f));
  EXPECT_NE(mesh_kit::RoundedBox({1, 2, 3}, 0.2f), mesh_kit::RoundedBox({1, 2, 3}, 0.3f));
  EXPECT_EQ(mesh_kit::Disc(1), mesh_kit::Disc(1));
}

TEST(MeshKit, ConcaveOutlinesAreCappedExactly) {
  // An L of area 3, given clockwise.
  const std::array<Vec2, 6> ell{Vec2(0, 0), Vec2(0, 2), Vec2(1, 2), Vec2(1, 1), Vec2(2, 1), Vec2(2, 0)};
  const Mesh& m = *mesh_kit::Extrusion(ell, 1);
  float front = 0, back = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const float z = m.positions[m.indices[i]].z;
    // A triangle whose corners share one z lies in a cap; a side wall joins both depths, so its z
    // values differ. With depth 1 the caps sit at z -0.5 and 0.5, and the sign tells them apart.
    const bool cap = z == m.positions[m.indices[i + 1]].z && z == m.positions[m.indices[i + 2]].z;
    if (cap) (z < 0 ? front : back) += TriangleArea(m, i);
  }
  // The L is a 2 by 1 bar plus a 1 by 1 block, so 3. Bridging the notch as a convex outline would
  // give 3.5.
  EXPECT_NEAR(front, 3, 1e-4f);
  EXPECT_NEAR(back, 3, 1e-4f);
  // Two points enclose no area; the result is still a mesh that can be dereferenced, just without
  // indices.
  EXPECT_TRUE(mesh_kit::Extrusion(std::span<const Vec2>(ell.data(), 2), 1)->indices.empty()) << "two points";
}

TEST(MeshKit, AMeshRendererDrawsAndBoundsItsKitMesh) {
  testing::Harness h;
  auto* renderer = h.engine().CreateGameObject("Part").AddComponent<MeshRenderer>();
  renderer->transform().SetLocalPosition({1, 0, 0});
  renderer->mesh = mesh_kit::Cylinder(0.5f, 0.5f, 4);
  EXPECT_EQ(&renderer->DrawnMesh(), renderer->mesh.get());
  // The object moves along x alone, so the top stays at the cylinder's own height of 4.
  EXPECT_NEAR(renderer->bounds().max().y, 4, 1e-4f);
  renderer->mesh.reset();
  // Without a mesh the renderer falls back to its primitive shape, which is a box as nothing here
  // set another.
  EXPECT_EQ(&renderer->DrawnMesh(), &GetPrimitiveMesh(PrimitiveType::Box));
}

TEST(ProceduralTexture, EveryNamedTextureIsAPatternAndTheShadowFadesOut) {
  for (std::string_view name : ProceduralTextureNames()) {
    const Image image = MakeProceduralTexture(name);
    ASSERT_EQ(image.width(), 128) << name;
    EXPECT_EQ(image.channels(), 4) << name;
    // Each pixel is compared with the one at (0, 0); both loops stop at the first difference.
    bool varies = false;
    for (int y = 0; y < image.height() && !varies; ++y) {
      for (int x = 0; x < image.width() && !varies; ++x)
        varies = image.GetPixel(x, y) != image.GetPixel(0, 0);
    }
    EXPECT_TRUE(varies) << name << " is one flat colour";
  }
  const Image blob = MakeProceduralTexture("blob");
  // In a 128 pixel image (64, 64) is the middle. Alpha must reach exactly 0 in the corner, or the
  // edge of the square would show.
  EXPECT_GT(blob.GetPixel(64, 64).a, 240);
  EXPECT_EQ(blob.GetPixel(0, 0).a, 0);
  EXPECT_TRUE(MakeProceduralTexture("no such texture").empty());
}

}  // namespace
}  // namespace platform
