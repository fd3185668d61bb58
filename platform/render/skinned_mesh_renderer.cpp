// Blend-shape weights of SkinnedMeshRenderer.
#include "platform/render/skinned_mesh_renderer.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/scalar.h"

namespace platform {

// Blend-shape names and weights live in two parallel lists, where one index means the same shape
// in both. SetBlendShapes fills them together, and the accessors that take an index go through
// CheckIndex before touching either. The bounds come from the primitive shape and the transform
// alone, so weights do not change them.
Bounds SkinnedMeshRenderer::bounds() const {
  return PrimitiveBounds(shape).Transformed(transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::SetBlendShapes(std::vector<std::string> names) {
  names_ = std::move(names);
  // Resets every weight, even for a name that was also in the previous set.
  weights_.assign(names_.size(), 0.0f);
}

bool SkinnedMeshRenderer::CheckIndex(int index, const char* operation) const {
  if (index >= 0 && index < blendShapeCount()) return true;
  Log::Error(std::string(operation) + ": blend shape index " + std::to_string(index) + " is out of range (" +
             gameObject().name + " has " + std::to_string(blendShapeCount()) + " blend shapes)");
  return false;
}

std::string_view SkinnedMeshRenderer::GetBlendShapeName(int index) const {
  if (!CheckIndex(index, "GetBlendShapeName")) return {};
  // The view points into names_, so it must not be kept across a SetBlendShapes call.
  return names_[static_cast<std::size_t>(index)];
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    // The match is exact, and the first of several equal names wins.
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!CheckIndex(index, "GetBlendShapeWeight")) return 0.0f;
  return weights_[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!CheckIndex(index, "SetBlendShapeWeight")) return;
  weights_[static_cast<std::size_t>(index)] = Clamp(weight, 0.0f, 100.0f);
}

}  // namespace platform
