// LineRenderer: a strip of segments through a list of points, as wide and coloured as given at its two ends.
#pragma once

#include <span>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/renderer.h"

namespace platform {

class LineRenderer : public Renderer {
 public:
  // Points in world space, or in the object's local space when false.
  bool useWorldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();

  RendererKind kind() const override { return RendererKind::Line; }
  Bounds bounds() const override;
  bool hasGeometry() const override { return positions_.size() >= 2; }
  Color drawColor() const override { return startColor; }
  bool transparent() const override { return true; }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin. Growing allocates; keep the count steady in per-frame code.
  void SetPositionCount(int count);
  // An index out of range is a logged error (Get gives zero, Set does nothing).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::span<const Vec3> positions);
  // Point `index` in world space.
  Vec3 WorldPosition(int index) const;

  // One segment as a flat quad facing a camera that looks along `viewForward`: world corners a−, b−, b+, a+
  // and the colour at its middle. False when the segment is seen end-on (nothing to draw).
  struct SegmentQuad {
    Vec3 corners[4];
    Color color;
  };
  bool SegmentFacing(int segment, Vec3 viewForward, SegmentQuad& out) const;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace platform
