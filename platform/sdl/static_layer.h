// StaticLayer: the part of a camera's picture that stays the same from frame to frame (its clear and the
// opaque meshes that have not moved or changed for a while) kept in a colour and a depth texture, so that a
// frame copies it in and draws only the rest over it. On a software rasteriser the pixels are the cost, and
// a room around a pet is most of them. Any change to a kept mesh, or to the view, and frames are drawn whole
// until things settle again. While it holds, frames are drawn into a target of its own formats (a copy
// between those is a plain one, the depth included) and copied into the window at their end.
#pragma once

#include "platform/sdl/gl.h"

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/mesh_pass.h"

namespace platform::sdl {

class StaticLayer {
 public:
  // One opaque mesh as a frame draws it; `id` is its renderer's instance.
  struct MeshDraw {
    std::int64_t id = 0;
    MeshGeometry geometry;
    Mat4 model{1};
    Surface surface;
    friend bool operator==(const MeshDraw&, const MeshDraw&) = default;
  };
  // What the camera shows the meshes through, and where.
  struct View {
    Mat4 viewProjection{1};
    Vec3 eye{0};
    Color background;
    Viewport viewport;
    friend bool operator==(const View&, const View&) = default;
  };

  // Frames a mesh (and the view) stay unchanged before they are kept.
  static constexpr int kSettleFrames = 10;

  StaticLayer();
  ~StaticLayer();
  StaticLayer(const StaticLayer&) = delete;
  StaticLayer& operator=(const StaticLayer&) = delete;

  // Around a whole frame drawn into `viewport` of the bound framebuffer: while the layer holds, the frame
  // goes to its own target in between, and EndFrame copies it into the viewport.
  void BeginFrame(const Viewport& viewport);
  void EndFrame();

  // Starts the frame's view, whose camera clears to its background.
  void Begin(const View& view);
  // The frame's next opaque mesh, in drawing order; one that must not be kept (drawn after something else
  // that may lie flat on it, which the layer would put under it) counts as changed.
  void Add(const MeshDraw& draw, bool keepable = true);
  // After the frame's last Add, with the view set on `meshes`: true when the layer holds some of the meshes,
  // brought up to date (drawn with `meshes`) when they changed, and the frame is drawn into its target.
  // The frame then Composes and draws only the meshes not Kept.
  bool Prepare(MeshPass& meshes);
  // Whether the frame's mesh of that index (in Add order) is drawn by the layer.
  bool Kept(std::size_t index) const { return current_[index].kept; }
  const MeshDraw& draw(std::size_t index) const { return current_[index].draw; }
  // Copies the layer's colour and depth into the frame's target.
  void Compose();

 private:
  struct Entry {
    MeshDraw draw;
    // Frames in a row it was drawn just so.
    int still = 0;
    bool kept = false;
  };
  // The entry of last frame with that id, or nullptr.
  const Entry* Previous(std::int64_t id, std::size_t hint) const;
  // Marks the kept entries; false when the textures no longer hold what this frame would draw.
  bool StillValid();
  // Makes the textures for `viewport` (from the drawable's corner, as the frame's pixels are); false when
  // the driver cannot draw into them.
  bool Build(const Viewport& viewport);
  bool Render(MeshPass& meshes);
  // A plain copy of `mask` in the viewport, with no scissor.
  void Copy(GLuint from, GLuint to, const Viewport& viewport, GLbitfield mask) const;

  View view_;
  int viewStill_ = 0;
  std::vector<Entry> current_;
  std::vector<Entry> previous_;
  // The meshes in the textures, in drawing order, and the view they were drawn through.
  std::vector<MeshDraw> kept_;
  View keptView_;
  bool valid_ = false;
  // The driver cannot draw into the textures: never tried again.
  bool broken_ = false;
  int sinceRender_ = 0;

  // Drawn in since the frame began.
  bool used_ = false;
  // The frame's target is bound in place of `window_`.
  bool redirected_ = false;
  GLuint window_ = 0;
  Viewport frameViewport_;

  GlProgram present_;
  GLuint vao_ = 0;
  // [0] the kept layer, [1] the frame's target.
  GLuint framebuffers_[2] = {0, 0};
  GLuint textures_[4] = {0, 0, 0, 0};
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform::sdl
