// Rectangles of the UI: screen or canvas rectangles, and the anchor layout that places a widget inside its
// parent's rectangle in reference-canvas pixels (1280 x 720, origin bottom-left, y up).
#pragma once

#include <algorithm>

#include "platform/math/types.h"

namespace platform {

inline constexpr float kUiReferenceWidth = 1280.0f;
inline constexpr float kUiReferenceHeight = 720.0f;

struct UiRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // Edges count as inside on the min side only, so two touching rects never both claim a point.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
  UiRect Intersect(const UiRect& o) const {
    return {Vec2(std::max(min.x, o.min.x), std::max(min.y, o.min.y)),
            Vec2(std::min(max.x, o.max.x), std::min(max.y, o.max.y))};
  }
  static UiRect Everything() { return {Vec2(-1e30f), Vec2(1e30f)}; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where a widget sits in its parent's rectangle. The anchors are fractions of the parent (0..1 per axis); the
// offsets are reference pixels from the anchor points to the widget's min and max corners. Equal anchors give
// a fixed-size widget pinned to that point of the parent; anchors 0 and 1 stretch it with the parent. The
// widget's Transform then moves it by its local position (x, y) and scales it about `pivot` (0..1 of itself);
// rotation is drawn but not hit-tested.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 offsetMin{-50.0f, -50.0f};
  Vec2 offsetMax{50.0f, 50.0f};
  Vec2 pivot{0.5f, 0.5f};

  // Pins a `size` rectangle to `anchor` of the parent; `position` is where the pivot sits from the anchor.
  RectLayout& SetAnchored(Vec2 anchor, Vec2 size, Vec2 position = {0, 0}, Vec2 pivotPoint = {0.5f, 0.5f}) {
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    offsetMin = position - pivotPoint * size;
    offsetMax = position + (Vec2(1.0f) - pivotPoint) * size;
    return *this;
  }
  // Fills the parent, less `insetMin` at the bottom-left and `insetMax` at the top-right.
  RectLayout& SetStretch(Vec2 insetMin = {0, 0}, Vec2 insetMax = {0, 0}) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = insetMin;
    offsetMax = -insetMax;
    return *this;
  }
  // The rectangle inside a parent rectangle, before the Transform's move and scale.
  UiRect Place(const UiRect& parent) const {
    const Vec2 size = parent.size();
    return {parent.min + anchorMin * size + offsetMin, parent.min + anchorMax * size + offsetMax};
  }
};

}  // namespace platform
