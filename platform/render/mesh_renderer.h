// MeshRenderer: draws one of the built-in shapes with its material.
#pragma once

#include "platform/render/primitive_mesh.h"
#include "platform/render/renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
 public:
  PrimitiveType shape = PrimitiveType::Box;

  RendererKind kind() const override { return RendererKind::Mesh; }
  Bounds bounds() const override;
};

}  // namespace platform
