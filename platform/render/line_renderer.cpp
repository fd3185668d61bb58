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
  // A negative count empties the line; shrinking drops points from the end and keeps the rest.
  positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  // The test must come before the cast, which would turn a negative index into a huge one.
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
  // Unchecked, unlike GetPosition: callers must pass an index from 0 to positionCount() - 1.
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
  // Quads reach half their width to either side of the line, so the wider end decides: widths 1
  // and 3 pad by 1.5.
  const float pad = std::max(startWidth, endWidth) * 0.5f;
  return Bounds::FromMinMax(min - Vec3(pad), max + Vec3(pad));
}

bool LineRenderer::SegmentFacing(int segment, Vec3 viewForward, SegmentQuad& out) const {
  const int n = positionCount();
  // This also turns away lines of fewer than two points, so n - 1 below is at least 1.
  if (segment < 0 || segment + 1 >= n) return false;
  const Vec3 a = WorldPosition(segment), b = WorldPosition(segment + 1);
  const float t0 = static_cast<float>(segment) / static_cast<float>(n - 1);
  const float t1 = static_cast<float>(segment + 1) / static_cast<float>(n - 1);
  // At right angles to both the segment and the view. It shrinks to nothing when the two line up
  // or when both points coincide.
  const Vec3 across = glm::cross(b - a, viewForward);
  const float length = glm::length(across);
  if (length < 1e-6f) return false;
  // Half a unit long, so multiplying by the full width moves each corner half the width off the
  // line.
  const Vec3 side = across / length * 0.5f;
  // With three points and widths 1 to 3, segment 0 goes from 1 to 2 and segment 1 from 2 to 3, so
  // neighbours have equal widths where they meet.
  const float wa = LerpUnclamped(startWidth, endWidth, t0);
  const float wb = LerpUnclamped(startWidth, endWidth, t1);
  out.corners[0] = a - side * wa;
  out.corners[1] = b - side * wb;
  out.corners[2] = b + side * wb;
  out.corners[3] = a + side * wa;
  out.color = LerpUnclamped(startColor, endColor, (t0 + t1) * 0.5f);
  return true;
}

}  // namespace platform
