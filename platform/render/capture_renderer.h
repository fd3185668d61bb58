// CaptureRenderer: draws what a camera sees into an image. The engine holds one (see RenderWorld); the
// built-in one is the software renderer, and the desktop back end installs its OpenGL one.
#pragma once

#include "platform/render/image.h"

namespace platform {

class Camera;
class Engine;

class CaptureRenderer {
 public:
  virtual ~CaptureRenderer() = default;
  // A new RGB image of width x height pixels; an empty image (and a logged error) for a bad size.
  virtual Image Render(Engine& engine, const Camera& camera, int width, int height) = 0;
};

}  // namespace platform
