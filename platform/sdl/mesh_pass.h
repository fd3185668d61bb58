// MeshPass: the built-in shapes on the GPU (uploaded once) and the lit shader that draws them: a fixed light
// from the upper left of the view, ambient plus diffuse, in the material's flat colour.
#pragma once

#include <epoxy/gl.h>

#include <array>

#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/primitive_mesh.h"
#include "platform/sdl/gl_program.h"

namespace platform::sdl {

class MeshPass {
 public:
  MeshPass() = default;
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  bool Init();
  // The camera of the draws that follow.
  void SetView(const Mat4& view, const Mat4& projection);
  // Draws `shape` placed by `model`. Blending and depth writes are the caller's.
  void Draw(PrimitiveType shape, const Mat4& model, Color color);

 private:
  struct Buffers {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei count = 0;
  };
  static constexpr std::size_t kShapes = static_cast<std::size_t>(PrimitiveType::Quad) + 1;

  GlProgram program_;
  GLint mvp_ = -1, normal_ = -1, color_ = -1, light_ = -1;
  std::array<Buffers, kShapes> shapes_{};
  Mat4 view_{1}, viewProjection_{1};
};

}  // namespace platform::sdl
