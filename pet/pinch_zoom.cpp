// Two-finger zoom.
#include "pet/pinch_zoom.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/math/vector.h"
#include "platform/render/camera.h"

// Turns the change in distance between two touches into a camera zoom. In each frame with exactly
// two touches, Update compares their gap before and after the last move and widens or narrows the
// view. For a perspective camera with a ball to keep in view, FieldOfViewToShow then sets a lower
// bound on the angle.
void PinchZoom::Start() {
  if (!camera) camera = gameObject().GetComponent<platform::Camera>();
}

void PinchZoom::Update() {
  const platform::Input& input = platform::Input::Of(engine());
  platform::Camera* view = camera.get();
  if (input.touchCount() != 2 || !view) return;
  const platform::Touch& zero = input.touches()[0];
  const platform::Touch& one = input.touches()[1];
  const float before =
      platform::Distance(zero.position - zero.deltaPosition, one.position - one.deltaPosition);
  const float now = platform::Distance(zero.position, one.position);
  // Positive when the fingers close: a gap going from 300 to 280 pixels gives 20, which at speed
  // 0.5 adds 10.
  const float diff = before - now;
  if (view->orthographic) {
    view->orthographicSize = std::max(view->orthographicSize + diff * orthoZoomSpeed, kMinOrthographicSize);
  } else {
    view->fieldOfView =
        std::clamp(view->fieldOfView + diff * perspectiveZoomSpeed, kMinFieldOfView, kMaxFieldOfView);
    if (const platform::Transform* kept = keepInView.get()) {
      const platform::Vec3 center = view->transform().InverseTransformPoint(kept->TransformPoint(keepCenter));
      view->fieldOfView = std::max(view->fieldOfView, FieldOfViewToShow(center, keepRadius, view->aspect()));
    }
  }
}

float FieldOfViewToShow(platform::Vec3 center, float radius, float aspect) {
  const float distance = glm::length(center);
  if (center.z <= 0 || distance <= radius || aspect <= 0) return PinchZoom::kMaxFieldOfView;
  // Off the axis by its centre's angle, plus the ball's own half-width.
  const float half = std::asin(radius / distance);
  const float up = std::atan(std::fabs(center.y) / center.z) + half;
  const float across = std::min(std::atan(std::fabs(center.x) / center.z) + half, platform::kPi / 2 * 0.999f);
  // Turns the sideways need into a vertical angle: at aspect 2, 45 degrees across needs atan(1 /
  // 2), about 26.6 degrees up.
  const float needed = std::max(up, std::atan(std::tan(across) / aspect));
  return std::min(2 * needed * platform::kRad2Deg, PinchZoom::kMaxFieldOfView);
}
