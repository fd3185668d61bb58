// SkinnedMeshRenderer: a shape with named blend shapes whose weights (0-100) animation and game code set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/primitive_mesh.h"
#include "platform/render/renderer.h"

namespace platform {

class SkinnedMeshRenderer : public Renderer {
 public:
  PrimitiveType shape = PrimitiveType::Sphere;

  RendererKind kind() const override { return RendererKind::SkinnedMesh; }
  Bounds bounds() const override;

  // Replaces the mesh's blend shapes; every weight starts at 0. Not for per-frame use.
  void SetBlendShapes(std::vector<std::string> names);
  int blendShapeCount() const { return static_cast<int>(names_.size()); }
  // The name of shape `index`; empty (and a logged error) out of range.
  std::string_view GetBlendShapeName(int index) const;
  // -1 when no shape has that name.
  int GetBlendShapeIndex(std::string_view name) const;

  // Weights are clamped to [0, 100]. An index out of range is a logged error: Get gives 0, Set does nothing.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

 private:
  bool CheckIndex(int index, const char* operation) const;

  std::vector<std::string> names_;
  std::vector<float> weights_;
};

}  // namespace platform
