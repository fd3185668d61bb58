// The built-in capture renderer: flat silhouettes of every drawn renderer in its colour, on the camera's
// clear colour. Good enough to check what is on screen where, headless and without a GPU.
#pragma once

#include <vector>

#include "platform/render/capture_renderer.h"
#include "platform/render/draw_list.h"

namespace platform {

class SoftwareCaptureRenderer : public CaptureRenderer {
 public:
  Image Render(Engine& engine, const Camera& camera, int width, int height) override;

 private:
  std::vector<DrawItem> items_;
  std::vector<Vec4> clip_;
};

}  // namespace platform
