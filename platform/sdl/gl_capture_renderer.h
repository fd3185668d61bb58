// GlCaptureRenderer: Camera::Render through the desktop's OpenGL renderer (an off-screen target read back),
// installed in each engine the desktop runs.
#pragma once

#include "platform/render/capture_renderer.h"
#include "platform/sdl/gl_renderer.h"

namespace platform::sdl {

class GlCaptureRenderer final : public CaptureRenderer {
 public:
  // The renderer must outlive this (the engine holding it).
  explicit GlCaptureRenderer(GlRenderer& renderer) : renderer_(renderer) {}
  Image Render(Engine& engine, const Camera& camera, int width, int height) override {
    return renderer_.RenderCamera(engine, camera, width, height);
  }

 private:
  GlRenderer& renderer_;
};

}  // namespace platform::sdl
