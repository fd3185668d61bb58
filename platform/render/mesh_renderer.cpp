// World bounds of MeshRenderer.
#include "platform/render/mesh_renderer.h"

#include "platform/core/transform.h"

namespace platform {

Bounds MeshRenderer::bounds() const {
  const Bounds local = mesh ? mesh->bounds : PrimitiveBounds(shape);
  return local.Transformed(transform().localToWorldMatrix());
}

}  // namespace platform
