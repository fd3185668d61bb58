// Generation and sharing of the model kit's meshes.
#include "platform/render/mesh_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/render/mesh_building.h"

namespace platform::mesh_kit {
namespace {

// Steps in the rounding at each end of a box side; 2 give six samples a side, so 36 vertices a
// face.
constexpr int kRoundSteps = 2;
// Around tori and capsules; a multiple of four, so they reach their full width.
constexpr int kRingSides = 16;
// A multiple of four, so the tube reaches its full height and width.
constexpr int kTubeSides = 8;
// Rings from a pole to the equator in each half, which makes 15 degrees a step.
constexpr int kCapsuleRings = 6;

using namespace mesh_building;

// The last step of each build: the bounds are taken from the finished vertices, and the mesh is
// const from here on because callers share it. A mesh without vertices keeps its default bounds.
MeshPtr Finish(Mesh m) {
  if (!m.positions.empty()) {
    Vec3 lo = m.positions[0], hi = m.positions[0];
    for (const Vec3& p : m.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    m.bounds = Bounds::FromMinMax(lo, hi);
  }
  return std::make_shared<const Mesh>(std::move(m));
}

// Shares one mesh per kind and parameters, for the whole process.
template <class Build>
MeshPtr Cached(char kind, std::span<const float> parameters, Build build) {
  // Entries are never dropped, so each new set of parameters stays in memory. The map has no lock:
  // calls must come from one thread at a time.
  static std::map<std::string, MeshPtr> cache;
  std::string key(1, kind);
  // The floats' raw bytes are the key, so only bit-identical parameters share a mesh. The kind in
  // front keeps shapes apart, such as a torus and a capsule with the same two numbers.
  key.append(reinterpret_cast<const char*>(parameters.data()), parameters.size_bytes());
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  MeshPtr mesh = build();
  cache.emplace(std::move(key), mesh);
  return mesh;
}

// Coordinates along one side of a rounded box: the rounding at each end in steps of equal angle, and the
// flat middle as a single span.
std::vector<float> RoundedSamples(float half, float radius) {
  // Needs a radius of at most `half`, or the samples would run out of order.
  const float inner = half - radius;
  std::vector<float> s;
  for (int i = kRoundSteps; i >= 1; --i) {
    // With half 1 and radius 0.2 the steps are tan 45 = 1 and tan 22.5 = 0.414, so the samples are
    // -1, -0.883 and -0.8, then the same mirrored. The tangent makes the normals turn by equal
    // angles.
    s.push_back(-(inner + radius * std::tan(kPi / 4 * static_cast<float>(i) / kRoundSteps)));
  }
  s.push_back(-inner);
  s.push_back(inner);
  for (int i = 1; i <= kRoundSteps; ++i) {
    s.push_back(inner + radius * std::tan(kPi / 4 * static_cast<float>(i) / kRoundSteps));
  }
  return s;
}

Mesh MakeRoundedBox(Vec3 size, float radius) {
  Mesh m;
  const Vec3 half = glm::max(size * 0.5f, Vec3(1e-4f));
  // No more than the smallest half side, so `inner` is never negative and the clamp below has a
  // valid range: a 4x2x1 box asked for radius 1 gets 0.5.
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const Vec3 inner = half - radius;
  for (int axis = 0; axis < 3; ++axis) {
    // The other two axes in cyclic order: for y (1), u runs along z and v along x.
    const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
    const std::vector<float> us = RoundedSamples(half[ua], radius), vs = RoundedSamples(half[va], radius);
    for (float sign : {1.0f, -1.0f}) {
      const std::uint32_t first = NextIndex(m);
      for (float v : vs) {
        for (float u : us) {
          Vec3 c(0);
          c[axis] = sign * half[axis];
          c[ua] = u;
          c[va] = v;
          // The grid point lies on the sharp box; its nearest point in the inner box is the centre
          // that the rounding is measured from.
          const Vec3 core = glm::clamp(c, -inner, inner);
          Vec3 n(0);
          n[axis] = sign;
          const Vec3 out = c - core;
          // On the flat middle this comes out as the face's own normal, and with radius 0 that
          // normal is simply kept. Two faces reach the same point and normal along a shared edge,
          // so the shading has no seam.
          if (radius > 0 && glm::dot(out, out) > 1e-12f) n = glm::normalize(out);
          AddVertex(m, core + n * radius, n, Vec2(u / size[ua] + 0.5f, v / size[va] + 0.5f));
        }
      }
      // Both signs use the same grid order, since AddTriangle turns each triangle to match its
      // normals.
      AddGrid(m, first, static_cast<int>(vs.size()), static_cast<int>(us.size()));
    }
  }
  return m;
}

// A disc of `radius` at height `y` facing up (`facing` 1) or down (-1).
void AddCap(Mesh& m, float radius, float y, float facing, int sides) {
  const Vec3 n(0, facing, 0);
  const std::uint32_t centre = NextIndex(m);
  AddVertex(m, Vec3(0, y, 0), n, Vec2(0.5f));
  // The last rim vertex repeats the first, so the final triangle can use the next index without
  // wrapping round.
  for (int s = 0; s <= sides; ++s) {
    const float phi = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
    const Vec2 c(std::cos(phi), std::sin(phi));
    AddVertex(m, Vec3(c.x * radius, y, c.y * radius), n, c * 0.5f + Vec2(0.5f));
  }
  for (int s = 0; s < sides; ++s) {
    AddTriangle(m, centre, centre + 1 + static_cast<std::uint32_t>(s),
                centre + 2 + static_cast<std::uint32_t>(s));
  }
}

Mesh MakeCylinder(float bottom, float top, float height, int sides) {
  Mesh m;
  // The upward part of the wall's normal: radii 2 and 1 over a height of 2 give 0.5, leaning the
  // normal up as the wall narrows.
  const float slope = height > 0 ? (bottom - top) / height : 0;
  for (int r = 0; r < 2; ++r) {
    const float radius = r == 0 ? bottom : top;
    for (int s = 0; s <= sides; ++s) {
      const float phi = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
      const Vec3 n = glm::normalize(Vec3(std::cos(phi), slope, std::sin(phi)));
      // The base is at y = 0, so the shape stands on the origin instead of being centred like the
      // capsule.
      AddVertex(m, Vec3(std::cos(phi) * radius, r == 0 ? 0.0f : height, std::sin(phi) * radius), n,
                Vec2(static_cast<float>(s) / static_cast<float>(sides), static_cast<float>(r)));
    }
  }
  // A cone still has a full ring of vertices at its tip, each with its own normal, so the shading
  // follows the wall all the way up.
  AddGrid(m, 0, 2, sides + 1);
  // Caps bring their own vertices because their normals differ from the wall's; an end of radius 0
  // gets none.
  if (bottom > 0) AddCap(m, bottom, 0, -1, sides);
  if (top > 0) AddCap(m, top, height, 1, sides);
  return m;
}

Mesh MakeTorus(float radius, float tube) {
  Mesh m;
  // Going up to and including the last step repeats the first row with texture coordinate 1, so
  // the texture does not run backwards over the closing strip.
  for (int t = 0; t <= kTubeSides; ++t) {
    const float v = 2 * kPi * static_cast<float>(t) / kTubeSides;
    for (int s = 0; s <= kRingSides; ++s) {
      const float u = 2 * kPi * static_cast<float>(s) / kRingSides;
      const Vec3 around(std::cos(u), 0, std::sin(u));
      // Already of unit length, being a cosine and sine mix of two perpendicular unit vectors.
      // With radius 2 and tube 0.5 the ring reaches from 1.5 to 2.5.
      const Vec3 n = around * std::cos(v) + Vec3(0, std::sin(v), 0);
      AddVertex(m, around * radius + n * tube, n,
                Vec2(static_cast<float>(s) / kRingSides, static_cast<float>(t) / kTubeSides));
    }
  }
  AddGrid(m, 0, kTubeSides + 1, kRingSides + 1);
  return m;
}

Mesh MakeCapsule(float radius, float height) {
  Mesh m;
  // `height` includes both round ends: 2 with radius 0.5 lifts each half by 0.5, so the poles are
  // at 1 and -1. A height below twice the radius gives a plain sphere.
  const float lift = std::max(0.0f, height * 0.5f - radius);
  // Rings from the top pole down; the equator comes twice, once per half, so the band between is the wall.
  const int rings = 2 * kCapsuleRings + 1;
  // Fourteen rows: r = 6 and r = 7 are both ring 6, at 90 degrees, one at +lift and one at -lift.
  for (int r = 0; r <= rings; ++r) {
    const bool upper = r <= kCapsuleRings;
    const int ring = upper ? r : r - 1;
    const float theta = kPi * static_cast<float>(ring) / (2 * kCapsuleRings);
    for (int s = 0; s <= kRingSides; ++s) {
      const float phi = 2 * kPi * static_cast<float>(s) / kRingSides;
      const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      AddVertex(m, n * radius + Vec3(0, upper ? lift : -lift, 0), n,
                Vec2(static_cast<float>(s) / kRingSides, 1 - static_cast<float>(r) / rings));
    }
  }
  AddGrid(m, 0, rings + 1, kRingSides + 1);
  return m;
}

Mesh MakeDisc(float radius, int sides) {
  Mesh m;
  // One-sided: only triangles that face up are made.
  AddCap(m, radius, 0, 1, sides);
  return m;
}

float SignedArea(std::span<const Vec2> p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 q = p[i], r = p[(i + 1) % p.size()];
    // Sums to twice the area, positive for a counter-clockwise outline: the unit square gives 2,
    // halved to 1 on return.
    a += q.x * r.y - r.x * q.y;
  }
  return a * 0.5f;
}

float Cross(Vec2 a, Vec2 b, Vec2 c) {
  // Positive when c lies to the left of the line from a to b, which is the side Triangulate takes
  // as inside.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Ear clipping of a counter-clockwise simple polygon into index triples.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> p) {
  std::vector<std::uint32_t> left(p.size()), out;
  for (std::size_t i = 0; i < p.size(); ++i) left[i] = static_cast<std::uint32_t>(i);
  std::size_t guard = 0;
  // Each pass removes one corner or ends the loop; the guard is an upper limit on top of that.
  while (left.size() > 3 && guard++ < p.size() * p.size()) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i],
                          c = left[(i + 1) % left.size()];
      // Corners on a straight line give 0 and are passed over too, so no ear without area is cut.
      if (Cross(p[a], p[b], p[c]) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (std::uint32_t k : left) {
        if (k == a || k == b || k == c) continue;
        // Points on the triangle's edge count as inside, so an ear that touches another corner is
        // refused.
        if (Cross(p[a], p[b], p[k]) >= 0 && Cross(p[b], p[c], p[k]) >= 0 && Cross(p[c], p[a], p[k]) >= 0) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The erase has shifted the corners, so the search starts again from the front.
      break;
    }
    if (!clipped) break;  // not simple after all: keep what was found
  }
  if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
  return out;
}

Mesh MakeExtrusion(std::span<const Vec2> given, float depth) {
  Mesh m;
  if (given.size() < 3) return m;
  std::vector<Vec2> p(given.begin(), given.end());
  // Triangulate and the side normals both rely on a counter-clockwise outline, so either direction
  // may be passed in.
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  Vec2 lo = p[0], hi = p[0];
  for (const Vec2& q : p) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  // The floor keeps an outline with no width or height from dividing by zero in the texture
  // coordinates.
  const Vec2 span = glm::max(hi - lo, Vec2(1e-4f));
  const std::vector<std::uint32_t> caps = Triangulate(p);
  const float half = depth * 0.5f;
  for (float z : {-half, half}) {
    const std::uint32_t first = NextIndex(m);
    const Vec3 n(0, 0, z < 0 ? -1.0f : 1.0f);
    for (const Vec2& q : p) AddVertex(m, Vec3(q, z), n, (q - lo) / span);
    // Both ends reuse the same triples; AddTriangle reverses those whose order disagrees with the
    // end's normal.
    for (std::size_t i = 0; i + 2 < caps.size(); i += 3) {
      AddTriangle(m, first + caps[i], first + caps[i + 1], first + caps[i + 2]);
    }
  }
  // Sides, each edge flat, facing out of the counter-clockwise outline.
  float along = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    const Vec2 d = b - a;
    // A repeated point makes an edge of no length, whose normal could not be normalised.
    if (glm::dot(d, d) < 1e-12f) continue;
    // The edge turned a quarter clockwise points outwards: a bottom edge running along +x gets (0,
    // -1).
    const Vec3 n = glm::normalize(Vec3(d.y, -d.x, 0));
    const float next = along + glm::length(d);
    const std::uint32_t first = NextIndex(m);
    AddVertex(m, Vec3(a, -half), n, Vec2(along, 0));
    AddVertex(m, Vec3(b, -half), n, Vec2(next, 0));
    AddVertex(m, Vec3(b, half), n, Vec2(next, 1));
    AddVertex(m, Vec3(a, half), n, Vec2(along, 1));
    AddQuad(m, first, first + 1, first + 2, first + 3);
    // The texture runs on by real length from edge to edge, so long and short sides are scaled
    // alike.
    along = next;
  }
  return m;
}

}  // namespace

MeshPtr RoundedBox(Vec3 size, float radius) {
  const std::array<float, 4> key{size.x, size.y, size.z, radius};
  return Cached('b', key, [&] { return Finish(MakeRoundedBox(size, radius)); });
}

MeshPtr Cylinder(float bottomRadius, float topRadius, float height, int sides) {
  // Raised before the key is made, so 1, 2 and 3 sides share one mesh.
  sides = std::max(3, sides);
  const std::array<float, 4> key{bottomRadius, topRadius, height, static_cast<float>(sides)};
  return Cached('c', key, [&] {
    return Finish(MakeCylinder(std::max(0.0f, bottomRadius), std::max(0.0f, topRadius), height, sides));
  });
}

MeshPtr Torus(float radius, float tube) {
  const std::array<float, 2> key{radius, tube};
  return Cached('t', key, [&] { return Finish(MakeTorus(radius, tube)); });
}

MeshPtr Capsule(float radius, float height) {
  const std::array<float, 2> key{radius, height};
  return Cached('p', key, [&] { return Finish(MakeCapsule(radius, height)); });
}

MeshPtr Disc(float radius, int sides) {
  sides = std::max(3, sides);
  const std::array<float, 2> key{radius, static_cast<float>(sides)};
  return Cached('d', key, [&] { return Finish(MakeDisc(radius, sides)); });
}

MeshPtr Extrusion(std::span<const Vec2> outline, float depth) {
  std::vector<float> key{depth};
  // Points are keyed in the order given, so the same outline begun at another corner gets a mesh
  // of its own.
  for (const Vec2& p : outline) key.insert(key.end(), {p.x, p.y});
  // The build runs inside this call or not at all, so capturing the caller's span by reference is
  // enough.
  return Cached('e', key, [&] { return Finish(MakeExtrusion(outline, depth)); });
}

}  // namespace platform::mesh_kit
