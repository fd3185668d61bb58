// Parts, paints and shadows of the model kit.
#include "models/model_kit.h"

#include "platform/render/mesh_renderer.h"

namespace models {

using platform::GameObject;
using platform::Vec3;

// Assembles models from named child objects. A ModelBuilder creates or adopts a root, Place hangs
// a posed child under it, and Part and Shape add a renderer with a mesh or a primitive and then
// paint it. BlobShadow uses the same path to lay a dark disc under an existing object.
void ApplyPaint(platform::Material& material, const Paint& paint) {
  material.SetColor(paint.color);
  if (paint.texture) material.mainTexture = paint.texture;
  material.mainTextureScale = paint.tiling;
  // Zero means not set: the material keeps its own value, just as a null texture leaves the
  // current one.
  if (paint.gloss > 0) material.SetFloat("_Glossiness", paint.gloss);
  if (paint.emission > 0) material.SetFloat("_Emission", paint.emission);
}

ModelBuilder::ModelBuilder(platform::Scene& scene, platform::Transform* parent, const char* name)
    : scene_(scene), root_(scene.CreateGameObject(name, parent)) {}

ModelBuilder::ModelBuilder(platform::Scene& scene, GameObject& root) : scene_(scene), root_(root) {}

GameObject& ModelBuilder::Place(const char* name, Vec3 position, Vec3 euler, Vec3 scale) {
  GameObject& go = scene_.CreateGameObject(name, &root_.transform());
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
  go.transform().SetLocalScale(scale);
  return go;
}

GameObject& ModelBuilder::Part(const char* name, MeshPtr mesh, const Paint& paint, Vec3 position, Vec3 euler,
                               Vec3 scale) {
  GameObject& go = Place(name, position, euler, scale);
  auto* renderer = go.AddComponent<platform::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  ApplyPaint(renderer->material(), paint);
  return go;
}

GameObject& ModelBuilder::Shape(const char* name, platform::PrimitiveType shape, const Paint& paint,
                                Vec3 position, Vec3 size, Vec3 euler) {
  // Shape takes size before euler but Place takes euler before scale, so the two swap here; both
  // are Vec3, and a mix-up would still compile.
  GameObject& go = Place(name, position, euler, size);
  auto* renderer = go.AddComponent<platform::MeshRenderer>();
  renderer->shape = shape;
  ApplyPaint(renderer->material(), paint);
  return go;
}

ModelBuilder ModelBuilder::Group(const char* name, Vec3 position, Vec3 euler) {
  // Scale 1 keeps the group's parts at their own size. Their positions count from the group's
  // origin and turn with it.
  return ModelBuilder(scene_, Place(name, position, euler, Vec3(1)));
}

GameObject& BlobShadow(platform::Scene& scene, platform::Transform& parent, platform::Vec2 size,
                       float darkness) {
  // Adopts the parent itself as root, so the shadow becomes its direct child and moves with it.
  ModelBuilder b(scene, parent.gameObject());
  // The disc is 1 across, so a size of 2.6 by 1.2 is used directly as scale. The small lift keeps
  // it from flickering against the floor.
  return b.Part("Shadow", platform::mesh_kit::Disc(0.5f),
                Paint{platform::Color(0.1f, 0.07f, 0.05f, darkness), "blob"}, Vec3(0, 0.012f, 0), Vec3(0),
                Vec3(size.x, 1, size.y));
}

}  // namespace models
