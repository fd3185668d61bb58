// Two-finger zoom.
#include "pet/pinch_zoom.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/math/vector.h"
#include "platform/render/camera.h"

// Compares the distance between two fingers before and after their latest movement, and adds the
// scaled difference to the camera's view size within limits.
void PinchZoom::Start() {
  if (!camera) camera = gameObject().GetComponent<platform::Camera>();
}

void PinchZoom::Update() {
  const platform::Input& input = platform::Input::Of(engine());
  platform::Camera* view = camera.get();
  if (input.touchCount() != 2 || !view) return;
  const platform::Touch& zero = input.touches()[0];
  const platform::Touch& one = input.touches()[1];
  // Subtracting each delta recovers the previous positions, so no distance is kept between frames.
  const float before =
      platform::Distance(zero.position - zero.deltaPosition, one.position - one.deltaPosition);
  const float now = platform::Distance(zero.position, one.position);
  // Closing from 200 to 180 pixels gives +20, which widens the field of view by 10 degrees at
  // speed 0.5.
  const float diff = before - now;
  if (view->orthographic) {
    view->orthographicSize = std::max(view->orthographicSize + diff * orthoZoomSpeed, kMinOrthographicSize);
  } else {
    view->fieldOfView =
        std::clamp(view->fieldOfView + diff * perspectiveZoomSpeed, kMinFieldOfView, kMaxFieldOfView);
  }
}
