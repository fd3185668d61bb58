// MeshRenderer: draws one of the built-in shapes, or a mesh of the model kit, with its material.
#pragma once

#include <memory>

#include "platform/render/primitive_mesh.h"
#include "platform/render/renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
 public:
  PrimitiveType shape = PrimitiveType::Box;
  // When set, drawn instead of `shape` (a mesh from platform/render/mesh_kit.h, shared and never changed).
  std::shared_ptr<const Mesh> mesh;

  RendererKind kind() const override { return RendererKind::Mesh; }
  Bounds bounds() const override;
  // The triangles it draws: `mesh` when set, else the shape's.
  const Mesh& DrawnMesh() const { return mesh ? *mesh : GetPrimitiveMesh(shape); }
};

}  // namespace platform
