// ScenePass: draws what one camera sees with OpenGL — lit shapes, sprites as coloured shapes with a glyph,
// text meshes, particles as small round sprites and line strips — in the order of the shared draw list, with
// each animator's procedural pose applied to the objects under it.
#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/mesh_pass.h"
#include "platform/sdl/procedural_pose.h"
#include "platform/sdl/quad_batch.h"
#include "platform/sdl/static_layer.h"

namespace platform {
class Animator;
class Camera;
class Engine;
class Renderer;
}  // namespace platform

namespace platform::sdl {

class ScenePass {
 public:
  ScenePass(MeshPass& meshes, QuadBatch& quads, GlyphAtlas& atlas)
      : meshes_(meshes), quads_(quads), atlas_(atlas) {}

  // Draws `camera` into `viewport`, the bound framebuffer's current one. Clearing is the caller's. With a
  // `layer` (for a camera that clears to its background) the settled opaque meshes come from it.
  void Draw(Engine& engine, const Camera& camera, const Viewport& viewport, StaticLayer* layer = nullptr);

 private:
  struct Posed {
    const Animator* animator;
    // World-space pose: the animator's world matrix × pose × its inverse.
    Mat4 world;
    float blink;
  };
  // The pose of the nearest animator at or above the renderer; identity when none.
  const Posed& PoseFor(const Renderer& renderer, float seconds);
  // Hands the frame's opaque meshes to `layer`; true when it holds some of them.
  bool PlanLayer(StaticLayer& layer, const StaticLayer::View& view, float seconds);
  // Two eyes on a creature's face mesh, closed by `blink` (0 open, 1 shut).
  void DrawEyes(const Mat4& model, float blink, const Camera& camera);

  MeshPass& meshes_;
  QuadBatch& quads_;
  GlyphAtlas& atlas_;
  std::vector<DrawItem> items_;
  std::vector<Posed> poses_;
  Posed none_{nullptr, Mat4(1), 0};
};

}  // namespace platform::sdl
