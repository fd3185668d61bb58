// World bounds of MeshRenderer.
#include "platform/render/mesh_renderer.h"

#include "platform/core/transform.h"

namespace platform {

Bounds MeshRenderer::bounds() const {
  return PrimitiveBounds(shape).Transformed(transform().localToWorldMatrix());
}

}  // namespace platform
