// Points and bounds of LineRenderer.
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace platform {
namespace {
void OutOfRange(const char* operation, int index, int count, const GameObject& go) {
  Log::Error(std::string(operation) + ": index " + std::to_string(index) + " is out of range (" + go.name +
             " has " + std::to_string(count) + " positions)");
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount())
    return OutOfRange("SetPosition", index, positionCount(), gameObject());
  positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    OutOfRange("GetPosition", index, positionCount(), gameObject());
    return Vec3(0);
  }
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

Vec3 LineRenderer::WorldPosition(int index) const {
  const Vec3 p = positions_[static_cast<std::size_t>(index)];
  return useWorldSpace ? p : transform().TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform().position(), Vec3(0));
  Vec3 min = WorldPosition(0), max = min;
  for (int i = 1; i < positionCount(); ++i) {
    const Vec3 p = WorldPosition(i);
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  const float pad = std::max(startWidth, endWidth) * 0.5f;
  return Bounds::FromMinMax(min - Vec3(pad), max + Vec3(pad));
}

}  // namespace platform
