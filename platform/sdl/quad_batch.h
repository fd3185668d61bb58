// QuadBatch: collects textured, tinted quads (glyphs, sprite shapes, UI rectangles, particles) and draws them
// in as few calls as the texture changes allow. A quad may be cut to a shape (a rounded rectangle, a circle,
// a triangle, a star, a heart, an arc, a crescent) in the fragment shader with a smooth edge: the pieces
// icons are drawn with.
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

// The shape cut out of a quad's box of half-size h, centred on the box; "up" is the box's +y.
enum class QuadShape : int {
  // Corners rounded by `radius` (h.y for a pill or, square, a circle).
  Box = 0,
  // Base along the bottom edge, apex at the top middle; corners rounded by `radius`.
  Triangle = 1,
  // Five points, one up, as wide as the box's smaller side; `param` is the inner radius as a share of the
  // outer, `radius` rounds the points.
  Star = 2,
  // Lobes at the top, point at the bottom, as tall as the box.
  Heart = 3,
  // A stroke of half-width `radius` with round ends, along the largest circle inside the box, opening
  // `param` radians each way from straight up (pi: a full ring).
  Arc = 4,
  // A disc filling the smaller side with a disc of `param` times its radius, moved right by its radius, cut
  // out of it: a crescent that opens to the right.
  Crescent = 5,
};

struct ShapeCut {
  QuadShape shape = QuadShape::Box;
  float radius = 0;
  float param = 0;
  // > 0: only a band this thick inside the shape's edge is kept (a ring, a frame).
  float line = 0;
};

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

  // A quad of half-size `half` turned by `radians` about its centre `center` (in the plane that `model`
  // places), cut to `cut`, filled with the texel at `uv`. `pad` widens the quad beyond the shape, in plane
  // units, so that its smooth edge is not clipped (about a pixel).
  void AddShape(const Mat4& model, Vec2 center, Vec2 half, float radians, const ShapeCut& cut, Color color,
                GLuint texture, Vec2 uv, float pad);

  // Draws what has been added.
  void Flush();

 private:
  struct Vertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
    float lx, ly;
    float hx, hy, radius, mode;
    float shape, param, line;
  };
  void Push(const Vec3& p, Vec2 uv, const Color& c, Vec2 local, Vec2 half, TextureMode mode,
            const ShapeCut& cut);

  // Flushes first when the quads that follow need another texture or the other program.
  void Continue(bool shaped, GLuint texture);

  // [0] draws rounded boxes only, [1] every shape: the cheap program covers most of the screen, and only
  // the other shapes of icons (and their rings) pay for the rest.
  GlProgram programs_[2];
  GLint matrixLocations_[2] = {-1, -1};
  bool shaped_ = false;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint texture_ = 0;
  Mat4 matrix_{1};
  std::vector<Vertex> vertices_;
};

}  // namespace platform::sdl
