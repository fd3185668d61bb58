// Frame composition, off-screen targets and read-back.
#include "platform/sdl/gl_renderer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"

namespace platform::sdl {
namespace {
// Longest side an off-screen picture may have. CaptureFrame and RenderCamera check it before any
// storage is made; at the limit one RGBA row takes 16384 * 4 = 65536 bytes and the whole read-back
// buffer 1 GiB.
constexpr int kMaxSide = 16384;
}  // namespace

// The passes are handed meshes_, quads_ and atlas_, so those members must stay declared ahead of
// them in the class to be built first and destroyed last.
GlRenderer::GlRenderer() : scene_(meshes_, quads_, atlas_), ui_(quads_, atlas_), overlay_(quads_, atlas_) {}

GlRenderer::~GlRenderer() {
  // The names stay 0 until the first off-screen picture, so a renderer that only drew to the
  // window has nothing to delete here.
  if (target_.framebuffer) glDeleteFramebuffers(1, &target_.framebuffer);
  if (target_.color) glDeleteRenderbuffers(1, &target_.color);
  if (target_.depth) glDeleteRenderbuffers(1, &target_.depth);
}

bool GlRenderer::Init() {
#ifndef __EMSCRIPTEN__
  // A browser's WebGL2 context is OpenGL ES 3.0 by definition; a desktop driver may offer less than 3.3.
  if (epoxy_gl_version() < 33) {
    Log::Error("OpenGL 3.3 is needed; this context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
               std::to_string(epoxy_gl_version() % 10));
    return false;
  }
#endif
  if (!quads_.Init() || !meshes_.Init() || !atlas_.Init()) return false;
  cameras_.reserve(16);
  return true;
}

void GlRenderer::BuildRest() {
  meshes_.BuildTextures();
}

// glClear ignores the viewport but obeys the scissor box and the depth mask. The box keeps the
// bars from taking the camera's colour, and without the mask set to true the depth buffer would
// keep its old values.
void GlRenderer::ClearFor(const Camera& camera, const Viewport& viewport) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor:
    // A skybox camera is cleared to its plain background colour, just like a solid one.
    case CameraClearFlags::Skybox: {
      const Color& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Keeps the colours, so this camera draws over the picture of the cameras before it.
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

void GlRenderer::DrawFrame(Engine& engine, const Viewport& viewport) {
  atlas_.BeginFrame();
  // The bars, and a base under a scene whose cameras keep what was there.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  layer_.BeginFrame(viewport);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);

  cameras_.clear();
  for (const Ref<Camera>& ref : engine.System<RenderWorld>().cameras()) {
    Camera* c = ref.get();
    // Cameras with a target texture are left out of the player's frame.
    if (c && c->isActiveAndEnabled() && !c->targetTexture) cameras_.push_back(c);
  }
  // Lower depth draws first, and stable sorting keeps cameras of equal depth in the render world's
  // order: depths 1, 0, 1 become 0, then the first 1, then the second.
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  bool layerUsed = false;
  for (Camera* camera : cameras_) {
    ClearFor(*camera, viewport);
    const bool clears =
        camera->clearFlags == CameraClearFlags::SolidColor || camera->clearFlags == CameraClearFlags::Skybox;
    // Only the first clearing camera gets the layer. With the flags Depth, SolidColor, SolidColor
    // the calls pass null, &layer_, null.
    scene_.Draw(engine, *camera, viewport, clears && !layerUsed ? &layer_ : nullptr);
    layerUsed = layerUsed || clears;
  }
  // Set again here because a frame without cameras never reaches ClearFor, and the UI must still
  // stay inside the viewport.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  ui_.Draw(engine, viewport);
  overlay_.Draw(engine, viewport);
  layer_.EndFrame();
  glDisable(GL_SCISSOR_TEST);
}

// A repeated size only rebinds the target; a new size gives the same renderbuffers new storage, so
// one target serves captures of every size.
bool GlRenderer::BindTarget(int width, int height) {
  if (target_.framebuffer && target_.width == width && target_.height == height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    return true;
  }
  if (!target_.framebuffer) {
    glGenFramebuffers(1, &target_.framebuffer);
    glGenRenderbuffers(1, &target_.color);
    glGenRenderbuffers(1, &target_.depth);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, target_.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, target_.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target_.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target_.depth);
  target_.width = width;
  target_.height = height;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("The off-screen render target of " + std::to_string(width) + "x" + std::to_string(height) +
               " could not be made");
    // Back to the default framebuffer, so later drawing does not land in the incomplete target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  return true;
}

Image GlRenderer::ReadBack(int width, int height) {
  Image image(width, height, 3);
  // RGBA is the one read-back format OpenGL ES (WebGL2) always has.
  const std::size_t rgbaStride = static_cast<std::size_t>(width) * 4;
  readBuffer_.resize(rgbaStride * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, readBuffer_.data());
  // OpenGL reads the bottom row first; images keep the top row first.
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = readBuffer_.data() + static_cast<std::size_t>(y) * rgbaStride;
    // With a height of 720, row 0 read from OpenGL goes to image row 719.
    std::uint8_t* to = image.Row(height - 1 - y);
    // Copies three bytes of every four, which drops the alpha.
    for (int x = 0; x < width; ++x, from += 4, to += 3) std::memcpy(to, from, 3);
  }
  return image;
}

// `viewport` is in pixels of the drawable, as for the window, so the picture includes the bars. A
// bad size gives an empty image without a log line.
Image GlRenderer::CaptureFrame(Engine& engine, int drawableWidth, int drawableHeight,
                               const Viewport& viewport) {
  if (drawableWidth <= 0 || drawableHeight <= 0 || drawableWidth > kMaxSide || drawableHeight > kMaxSide)
    return Image();
  if (!BindTarget(drawableWidth, drawableHeight)) return Image();
  DrawFrame(engine, viewport);
  Image image = ReadBack(drawableWidth, drawableHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

Image GlRenderer::RenderCamera(Engine& engine, const Camera& camera, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Error("Cannot render camera '" + camera.gameObject().name + "' into a " + std::to_string(width) +
               "x" + std::to_string(height) + " image");
    return Image();
  }
  if (!BindTarget(width, height)) return Image();
  atlas_.BeginFrame();
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // The target still holds the previous capture, so a camera that would keep the old colours
  // starts from black here instead.
  const bool clears =
      camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
  const Color c = clears ? camera.backgroundColor : Color::Black();
  glClearColor(c.r, c.g, c.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // No layer is passed, so this picture does not use the one DrawFrame hands to its first clearing
  // camera.
  scene_.Draw(engine, camera, Viewport{0, 0, width, height});
  Image image = ReadBack(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

}  // namespace platform::sdl
