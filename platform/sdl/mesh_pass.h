// MeshPass: meshes on the GPU (the built-in shapes uploaded once, the model kit's on first use) and the lit
// shader that draws them: one warm key light from the upper left of the room plus a sky/floor hemisphere,
// a touch of highlight and rim, the material's colour times its texture, and an emission share for
// things that glow.
#pragma once

#include "platform/sdl/gl.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/primitive_mesh.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/texture_bank.h"

namespace platform {
class Material;
}

namespace platform::sdl {

// How one draw looks: colour and texture from a material, plus its lighting properties.
struct Surface {
  Color color = Color::White();
  // 0: untextured.
  GLuint texture = 0;
  // UV scale (xy) and offset (zw).
  Vec4 uv{1, 1, 0, 0};
  float emission = 0;
  float gloss = 0;
  friend bool operator==(const Surface&, const Surface&) = default;
};

// A mesh on the GPU, as one draw call draws it.
struct MeshGeometry {
  GLuint vao = 0;
  GLsizei count = 0;
  friend bool operator==(const MeshGeometry&, const MeshGeometry&) = default;
};

class MeshPass {
 public:
  MeshPass() = default;
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  bool Init();
  // The material textures, made now rather than at their first use.
  void BuildTextures() { textures_.Build(); }
  // The camera of the draws that follow.
  void SetView(const Mat4& view, const Mat4& projection, Vec3 eye);
  // `material`'s look drawn in `color` (the renderer's draw colour).
  Surface SurfaceOf(const Material& material, Color color);
  // The GPU copy of `shape`, or of `mesh` (uploaded at its first use).
  MeshGeometry Geometry(PrimitiveType shape) const;
  MeshGeometry Geometry(const std::shared_ptr<const Mesh>& mesh);
  // Draws the geometry placed by `model`. Blending and depth writes are the caller's.
  void Draw(const MeshGeometry& geometry, const Mat4& model, const Surface& surface);
  void Draw(PrimitiveType shape, const Mat4& model, const Surface& surface) {
    Draw(Geometry(shape), model, surface);
  }

 private:
  struct Buffers {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei count = 0;
  };
  static constexpr std::size_t kShapes = static_cast<std::size_t>(PrimitiveType::Quad) + 1;

  Buffers Upload(const Mesh& mesh);

  GlProgram program_;
  GLint mvp_ = -1, model_ = -1, normal_ = -1, color_ = -1, uv_ = -1, eye_ = -1, emission_ = -1, gloss_ = -1,
        texture_ = -1, textured_ = -1;
  TextureBank textures_;
  std::array<Buffers, kShapes> shapes_{};
  // Kit meshes by identity; the shared pointers keep each alive so an address is never reused.
  std::unordered_map<const Mesh*, Buffers> uploaded_;
  std::vector<std::shared_ptr<const Mesh>> kept_;
  std::vector<float> interleaved_;
  Mat4 viewProjection_{1};
};

}  // namespace platform::sdl
