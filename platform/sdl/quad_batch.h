// QuadBatch: collects textured, tinted quads (glyphs, sprite shapes, UI rectangles, particles) and draws them
// in as few calls as the texture changes allow. A quad may be a rounded rectangle or a circle, cut out in the
// fragment shader with a smooth edge.
#pragma once

#include "platform/sdl/gl.h"

#include <vector>

#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/sdl/gl_program.h"

namespace platform::sdl {

// How a quad's texture is read: the red channel as coverage (the glyph atlas, whose white texel gives solid
// fills), or the colours of an RGBA picture.
enum class TextureMode { Coverage = 0, Rgba = 1 };

class QuadBatch {
 public:
  QuadBatch() = default;
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  bool Init();

  // Clip-space matrix of what follows (a camera's view-projection, or the screen's ortho); flushes first.
  void SetMatrix(const Mat4& matrix);

  // The quad from `min` to `max` in the plane that `model` places (z = 0), with texture coordinates
  // `uvMin` at min and `uvMax` at max. `radius` > 0 rounds its corners (in plane units; half the smaller
  // side makes a circle or a pill).
  void Add(const Mat4& model, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, GLuint texture,
           TextureMode mode, float radius = 0);
  // A quad by its four corners (bottom-left, bottom-right, top-right, top-left), already placed; `halfSize`
  // and `radius` are in the same units as the corners.
  void AddCorners(const Vec3 (&corners)[4], Vec2 uvMin, Vec2 uvMax, Color color, GLuint texture,
                  TextureMode mode, Vec2 halfSize, float radius);

  // Draws what has been added.
  void Flush();

 private:
  struct Vertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
    float lx, ly;
    float hx, hy, radius, mode;
  };
  void Push(const Vec3& p, Vec2 uv, const Color& c, Vec2 local, Vec2 half, float radius, TextureMode mode);

  GlProgram program_;
  GLint matrixLocation_ = -1;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint texture_ = 0;
  Mat4 matrix_{1};
  std::vector<Vertex> vertices_;
  std::size_t bufferCapacity_ = 0;
};

}  // namespace platform::sdl
