// GlRenderer: the desktop's OpenGL 3.3 renderer. It draws a whole frame (every camera by depth, then the UI,
// then the service overlays) into the window or an off-screen target, and one camera into an image for
// Camera::Render and screenshots. Needs the OpenGL context current on the calling thread.
#pragma once

#include "platform/sdl/gl.h"

#include <memory>
#include <vector>

#include "platform/render/image.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/mesh_pass.h"
#include "platform/sdl/overlay_pass.h"
#include "platform/sdl/quad_batch.h"
#include "platform/sdl/scene_pass.h"
#include "platform/sdl/ui_pass.h"

namespace platform {
class Camera;
class Engine;
}  // namespace platform

namespace platform::sdl {

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Builds the shaders, meshes and glyph texture; false (logged) when the context cannot.
  bool Init();
  // Builds what a first frame can go without (the material textures); a frame that needs them sooner
  // builds them itself.
  void BuildRest();

  // The frame the player sees into the bound framebuffer: bars outside `viewport`, the game inside it.
  void DrawFrame(Engine& engine, const Viewport& viewport);
  // The same frame, off-screen, read back as an RGB image of the drawable's size.
  Image CaptureFrame(Engine& engine, int drawableWidth, int drawableHeight, const Viewport& viewport);
  // One camera (no UI) into a new RGB image; an empty image and a logged error for a bad size.
  Image RenderCamera(Engine& engine, const Camera& camera, int width, int height);

 private:
  // An off-screen colour + depth target, kept while the size stays.
  struct Target {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
  };
  bool BindTarget(int width, int height);
  Image ReadBack(int width, int height);
  void ClearFor(const Camera& camera, const Viewport& viewport);

  GlyphAtlas atlas_;
  QuadBatch quads_;
  MeshPass meshes_;
  ScenePass scene_;
  // The first camera's that clears to its background.
  StaticLayer layer_;
  UiPass ui_;
  OverlayPass overlay_;
  Target target_;
  std::vector<Camera*> cameras_;
  std::vector<std::uint8_t> readBuffer_;
};

}  // namespace platform::sdl
