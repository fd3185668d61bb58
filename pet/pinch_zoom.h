// PinchZoom: zooms its camera with a two-finger pinch: closing the fingers widens the view, spreading them
// narrows it, and, given something to keep in view (the pet), no further than keeps it whole.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace platform {
class Camera;
}

class PinchZoom : public platform::Behaviour {
 public:
  // Field-of-view degrees, and orthographic size, per pixel of pinch.
  float perspectiveZoomSpeed = 0.5f;
  float orthoZoomSpeed = 0.5f;
  // When unset at start, the camera on this object.
  platform::Ref<platform::Camera> camera;
  // When set, a perspective view narrows no further than shows a ball of `keepRadius` around `keepCenter`
  // (in this transform's space) whole: zooming in stops short of what it holds.
  platform::Ref<platform::Transform> keepInView;
  platform::Vec3 keepCenter{0, 0, 0};
  float keepRadius = 1;

  static constexpr float kMinFieldOfView = 0.1f, kMaxFieldOfView = 179.9f;
  static constexpr float kMinOrthographicSize = 0.1f;

  void Start() override;
  void Update() override;
};

// The narrowest vertical field of view, in degrees, that shows a ball of `radius` whole whose centre is
// `center` in the camera's space (+z ahead) on a view `aspect` wide to its height; the widest view when
// the ball is behind the camera or around it.
float FieldOfViewToShow(platform::Vec3 center, float radius, float aspect);
