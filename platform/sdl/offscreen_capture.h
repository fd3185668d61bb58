// OffscreenCapture: the OpenGL renderer for headless runs. The first capture opens a hidden window (under
// SDL's offscreen video driver unless SDL_VIDEODRIVER says otherwise, so no display is needed) and renders
// there; when that fails it falls back to the software renderer, once and for the rest of the run. Runs
// without a capture never touch SDL.
#pragma once

#include <memory>

#include "platform/render/capture_renderer.h"
#include "platform/render/software_capture.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/gl_window.h"

namespace platform::sdl {

class OffscreenCapture {
 public:
  OffscreenCapture() = default;
  ~OffscreenCapture();
  OffscreenCapture(const OffscreenCapture&) = delete;
  OffscreenCapture& operator=(const OffscreenCapture&) = delete;

  // A capture renderer for one engine that draws through this; it must not outlive this.
  std::unique_ptr<CaptureRenderer> MakeRenderer();

  Image Render(Engine& engine, const Camera& camera, int width, int height);

 private:
  bool Ready();

  bool tried_ = false;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  SoftwareCaptureRenderer software_;
};

}  // namespace platform::sdl
