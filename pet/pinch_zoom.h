// PinchZoom: zooms its camera with a two-finger pinch: closing the fingers widens the view, spreading them
// narrows it.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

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

  static constexpr float kMinFieldOfView = 0.1f, kMaxFieldOfView = 179.9f;
  static constexpr float kMinOrthographicSize = 0.1f;

  void Start() override;
  void Update() override;
};
