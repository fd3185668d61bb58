// The model kit's shapes: parametric meshes (rounded boxes, capped cylinders and cones, tori, capsules, flat
// discs and extruded 2D outlines) that a MeshRenderer draws in place of a built-in primitive. Each is built
// once per set of parameters and shared for the whole process, so scenes may ask for them freely while they
// are built (not per frame).
#pragma once

#include <memory>
#include <span>

#include "platform/math/types.h"
#include "platform/render/primitive_mesh.h"

namespace platform::mesh_kit {

using MeshPtr = std::shared_ptr<const Mesh>;

// A box of `size` centred on the origin whose edges and corners are rounded by `radius` (clamped to half
// the smallest side).
MeshPtr RoundedBox(Vec3 size, float radius);
// A capped cylinder along Y from y = 0 to y = `height`, `bottomRadius` at its foot and `topRadius` at its
// top: a cone when one radius is 0, a frustum otherwise. `sides` of 3 or more (few sides make prisms).
MeshPtr Cylinder(float bottomRadius, float topRadius, float height, int sides = 24);
// A ring in the XZ plane around the origin: `radius` to the middle of the tube, `tube` the tube's radius.
MeshPtr Torus(float radius, float tube);
// A capsule along Y centred on the origin, `height` from end to end (at least 2 x radius).
MeshPtr Capsule(float radius, float height);
// A flat disc in the XZ plane facing +Y, UVs spanning it (0..1), for blob shadows, rugs and dials.
MeshPtr Disc(float radius, int sides = 32);
// A simple polygon in the XY plane (either winding, no self-crossings, convex or not) extruded along Z
// from -depth/2 to +depth/2, with caps. Fewer than 3 points give an empty mesh.
MeshPtr Extrusion(std::span<const Vec2> outline, float depth);

}  // namespace platform::mesh_kit
