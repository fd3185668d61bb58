// The model kit: how scenes compose props out of named parts. A model is a small factory that hangs parts
// (kit meshes or built-in shapes, each with its own paint) under one root object, so a toy car is a body,
// a cabin and four wheels that code and tests can find by name. Models sit on their local origin (y 0 is
// the surface they stand on) and face -Z, towards an unrotated camera.
//
//   ModelBuilder car(scene, parent, "ToyCar");
//   car.Part("Body", mesh_kit::RoundedBox({0.6f, 0.14f, 0.3f}, 0.05f), Paint{kToyRed}, {0, 0.12f, 0});
//   car.Part("WheelFrontLeft", mesh_kit::Cylinder(0.06f, 0.06f, 0.04f), Paint{kRubber}, {...}, {90, 0, 0});
#pragma once

#include "platform/core/scene.h"
#include "platform/math/color.h"
#include "platform/render/mesh_kit.h"

namespace platform {
class Material;
}

namespace models {

using platform::mesh_kit::MeshPtr;

// How a part's surface looks. `texture` names a procedural texture ("wood", "wallpaper", "fabric", "rug",
// "grille", "blob") that `color` tints, repeated `tiling` times across the part.
struct Paint {
  platform::Color color = platform::Color::White();
  const char* texture = nullptr;
  platform::Vec2 tiling{1, 1};
  // 0 matt .. 1 shiny.
  float gloss = 0;
  // 0 lit by the room .. 1 glowing in its own colour.
  float emission = 0;
};

void ApplyPaint(platform::Material& material, const Paint& paint);

class ModelBuilder {
 public:
  // A new root object `name` under `parent` (none: at the top of the scene) at its local origin.
  ModelBuilder(platform::Scene& scene, platform::Transform* parent, const char* name);
  // Parts hung on an existing object.
  ModelBuilder(platform::Scene& scene, platform::GameObject& root);

  platform::GameObject& root() { return root_; }

  // A part drawn with a kit mesh, placed in the model's space (Euler degrees; scale stretches the mesh).
  platform::GameObject& Part(const char* name, MeshPtr mesh, const Paint& paint, platform::Vec3 position,
                             platform::Vec3 euler = {0, 0, 0}, platform::Vec3 scale = {1, 1, 1});
  // A part drawn with a built-in shape of `size` (the shape's unit size scaled).
  platform::GameObject& Shape(const char* name, platform::PrimitiveType shape, const Paint& paint,
                              platform::Vec3 position, platform::Vec3 size, platform::Vec3 euler = {0, 0, 0});
  // An empty child that parts can hang on, to move or turn them together.
  ModelBuilder Group(const char* name, platform::Vec3 position, platform::Vec3 euler = {0, 0, 0});

 private:
  platform::GameObject& Place(const char* name, platform::Vec3 position, platform::Vec3 euler,
                              platform::Vec3 scale);

  platform::Scene& scene_;
  platform::GameObject& root_;
};

// A soft round shadow on the surface under a model: `size` across in X and Z, `darkness` its alpha at the
// middle. Drawn as a flat disc with the "blob" texture, just above y 0 of `parent`.
platform::GameObject& BlobShadow(platform::Scene& scene, platform::Transform& parent, platform::Vec2 size,
                                 float darkness = 0.35f);

}  // namespace models
