// Lazy hidden-window OpenGL for headless captures.
#include "platform/sdl/offscreen_capture.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace platform::sdl {
namespace {

// Captures pass from a small forwarding renderer to the shared OffscreenCapture, which picks
// OpenGL or software. The first capture triggers Ready, whose outcome holds for later ones. Many
// forwarders can therefore share one hidden window.
class Forward final : public CaptureRenderer {
 public:
  explicit Forward(OffscreenCapture& owner) : owner_(owner) {}
  Image Render(Engine& engine, const Camera& camera, int width, int height) override {
    return owner_.Render(engine, camera, width, height);
  }

 private:
  OffscreenCapture& owner_;
};

}  // namespace

OffscreenCapture::~OffscreenCapture() {
  // The renderer goes first, while the window it was initialised with still exists.
  renderer_.reset();
  window_.reset();
}

std::unique_ptr<CaptureRenderer> OffscreenCapture::MakeRenderer() {
  return std::make_unique<Forward>(*this);
}

bool OffscreenCapture::Ready() {
  // After the first attempt, a null renderer_ is the record that OpenGL failed.
  if (tried_) return renderer_ != nullptr;
  tried_ = true;
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  window_ = std::make_unique<GlWindow>();
  GlWindowOptions options;
  options.hidden = true;
  options.resizable = false;
  options.vsync = false;
  options.width = 64;
  options.height = 64;
  auto renderer = std::make_unique<GlRenderer>();
  // The order matters: Init runs only once Open has succeeded.
  if (!window_->Open(options) || !renderer->Init()) {
    Log::Warning("Captures use the software renderer: no off-screen OpenGL");
    renderer.reset();
    window_.reset();
    return false;
  }
  renderer_ = std::move(renderer);
  return true;
}

Image OffscreenCapture::Render(Engine& engine, const Camera& camera, int width, int height) {
  if (!Ready()) return software_.Render(engine, camera, width, height);
  return renderer_->RenderCamera(engine, camera, width, height);
}

}  // namespace platform::sdl
