// The quad batch's shader and buffers.
#include "platform/sdl/quad_batch.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace platform::sdl {
namespace {

// Gathers quads into one CPU-side vertex list and draws them in runs that share a matrix, a
// texture and a shader program. The Add methods work out corners and shape coordinates, ask
// Continue whether the current run can go on, and push six vertices a quad; the fragment shader
// then cuts the shape from the interpolated local position. SetMatrix and Continue flush before
// they change what a run shares, so quads reach the screen in the order they were added. Init must
// succeed before anything is drawn. Drawing is delayed, so a caller that changes blend or depth
// state, or draws by other means, has to call Flush first.
constexpr const char* kVertex = R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec3 aCut;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out vec3 vCut;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vCut = aCut;
  gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

// What both fragment programs share: the inputs, the rounded box's signed distance (negative inside, in
// the quad's own units), the texture's colour and the smooth edge.
constexpr const char* kFragmentCommon = R"(in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in vec3 vCut;
uniform sampler2D uTexture;
out vec4 fragColor;

float box(vec2 p, vec2 h, float r) {
  vec2 q = abs(p) - h + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
vec4 sampled() {
  vec4 c = vColor;
  vec4 t = texture(uTexture, vUv);
  if (vShape.w < 0.5) c.a *= t.r; else c *= t;
  return c;
}
float inside(float d) {
  float aa = max(fwidth(d), 1e-5);
  return 1.0 - smoothstep(-aa, aa, d);
}
)";

// Tiles, glyphs, particles and lines: rounded boxes at most, so most of the screen pays for nothing else.
constexpr const char* kPlainMain = R"(void main() {
  vec4 c = sampled();
  if (vShape.z > 0.0) c.a *= inside(box(vLocal, vShape.xy, vShape.z));
  if (c.a <= 0.003) discard;
  fragColor = c;
}
)";

// The other shapes of QuadShape, for the small quads icons are drawn with.
constexpr const char* kShapedMain = R"(float triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
  vec2 e0 = b - a, e1 = c - b, e2 = a - c;
  vec2 v0 = p - a, v1 = p - b, v2 = p - c;
  vec2 q0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 q1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 q2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = sign(e0.x * e2.y - e0.y * e2.x);
  vec2 d = min(min(vec2(dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),
                   vec2(dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),
               vec2(dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -sqrt(d.x) * sign(d.y);
}
float star(vec2 p, float r, float inner) {
  const vec2 k1 = vec2(0.809016994, -0.587785252);
  const vec2 k2 = vec2(-0.809016994, -0.587785252);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float heart(vec2 p) {
  p.x = abs(p.x);
  if (p.y + p.x > 1.0) return length(p - vec2(0.25, 0.75)) - 0.353553;
  vec2 a = p - vec2(0.0, 1.0), b = p - 0.5 * max(p.x + p.y, 0.0);
  return sqrt(min(dot(a, a), dot(b, b))) * sign(p.x - p.y);
}
float arc(vec2 p, float aperture, float ra, float rb) {
  vec2 sc = vec2(sin(aperture), cos(aperture));
  p.x = abs(p.x);
  return ((sc.y * p.x > sc.x * p.y) ? length(p - sc * ra) : abs(length(p) - ra)) - rb;
}
float crescent(vec2 p, float d, float ra, float rb) {
  p.y = abs(p.y);
  float a = (ra * ra - rb * rb + d * d) / (2.0 * d);
  float b = sqrt(max(ra * ra - a * a, 0.0));
  if (d * (p.x * b - p.y * a) > d * d * max(b - p.y, 0.0)) return length(p - vec2(a, b));
  return max(length(p) - ra, -(length(p - vec2(d, 0.0)) - rb));
}
float distanceTo(int shape, vec2 p, vec2 h, float r, float param) {
  float side = min(h.x, h.y);
  if (shape == 1) return triangle(p, vec2(r - h.x, r - h.y), vec2(h.x - r, r - h.y), vec2(0.0, h.y - r)) - r;
  if (shape == 2) return star(p, side - r, param) - r;
  if (shape == 3) {
    // The heart's unit shape is 1.104 tall with its point at the origin.
    float unit = 2.0 * h.y / 1.104;
    return heart(vec2(p.x, p.y + h.y) / unit) * unit;
  }
  if (shape == 4) return arc(p, param, side - r, r);
  if (shape == 5) return crescent(p, side, side, side * param);
  return box(p, h, r);
}

void main() {
  vec4 c = sampled();
  float d = distanceTo(int(vCut.x + 0.5), vLocal, vShape.xy, vShape.z, vCut.y);
  if (vCut.z > 0.0) d = max(d, -(d + vCut.z));
  c.a *= inside(d);
  if (c.a <= 0.003) discard;
  fragColor = c;
}
)";

// Room reserved up front, not a limit: 4096 quads are 24576 vertices of 18 floats, and the vector
// grows past that when a run is longer.
constexpr std::size_t kInitialQuads = 4096;

}  // namespace

// Zero names mean Init never got as far as making the buffers, and are skipped. Otherwise the GL
// context must still be current here.
QuadBatch::~QuadBatch() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Needs a current GL context. Both programs are built before any buffer is made, so a failed build
// returns false with vao_ and vbo_ still 0.
bool QuadBatch::Init() {
  const std::string plain = std::string(kFragmentCommon) + kPlainMain;
  const std::string shaped = std::string(kFragmentCommon) + kShapedMain;
  if (!programs_[0].Build("quads", kVertex, plain.c_str()) ||
      !programs_[1].Build("shaped quads", kVertex, shaped.c_str()))
    return false;
  for (int i = 0; i < 2; ++i) {
    matrixLocations_[i] = programs_[i].Uniform("uMatrix");
    // glUniform1i writes to the program in use, so each one is bound before its sampler is pointed
    // at unit 0, the unit Flush binds the texture to.
    glUseProgram(programs_[i].id());
    glUniform1i(programs_[i].Uniform("uTexture"), 0);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // The buffer must be bound before the attributes are described: glVertexAttribPointer records
  // the buffer bound at that moment in the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(offset));
  };
  // Index and size must match the layout lines of kVertex, and the fields of a group must stay
  // adjacent in Vertex. Attribute 4, for example, reads hx, hy, radius and mode as aShape, and
  // attribute 5 reads shape, param and line as aCut.
  attribute(0, 3, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, u));
  attribute(2, 4, offsetof(Vertex, r));
  attribute(3, 2, offsetof(Vertex, lx));
  attribute(4, 4, offsetof(Vertex, hx));
  attribute(5, 3, offsetof(Vertex, shape));
  glBindVertexArray(0);
  vertices_.reserve(kInitialQuads * 6);
  return true;
}

void QuadBatch::SetMatrix(const Mat4& matrix) {
  // Waiting vertices were placed for the old matrix, so they are drawn before it is replaced.
  Flush();
  matrix_ = matrix;
}

void QuadBatch::Push(const Vec3& p, Vec2 uv, const Color& c, Vec2 local, Vec2 half, TextureMode mode,
                     const ShapeCut& cut) {
  // The values follow the field order of Vertex. Mode and shape travel as floats; they are equal
  // at all six vertices of a quad, and the shader splits the mode at 0.5 and rounds the shape to
  // the nearest integer.
  vertices_.push_back(Vertex{p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a, local.x, local.y, half.x, half.y,
                             cut.radius, static_cast<float>(mode), static_cast<float>(cut.shape), cut.param,
                             cut.line});
}

void QuadBatch::Add(const Mat4& model, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color,
                    GLuint texture, TextureMode mode, float radius) {
  // The corners run bottom-left, bottom-right, top-right, top-left, the order AddCorners pairs
  // with its texture and local coordinates. The w of each product is dropped, so `model` has to be
  // affine; perspective belongs in SetMatrix.
  const Vec3 corners[4] = {Vec3(model * Vec4(min.x, min.y, 0, 1)), Vec3(model * Vec4(max.x, min.y, 0, 1)),
                           Vec3(model * Vec4(max.x, max.y, 0, 1)), Vec3(model * Vec4(min.x, max.y, 0, 1))};
  // The absolute value keeps the half-size positive when min and max are swapped to mirror a quad.
  AddCorners(corners, uvMin, uvMax, color, texture, mode, glm::abs(max - min) * 0.5f, radius);
}

void QuadBatch::Continue(bool shaped, GLuint texture) {
  // Comparing both values lets consecutive quads from one atlas join a single draw call; a change
  // of either starts a new run.
  if (texture == texture_ && shaped == shaped_) return;
  // Must come before the assignments: Flush draws with texture_ and shaped_ as they stand, and
  // those still describe the waiting vertices.
  Flush();
  texture_ = texture;
  shaped_ = shaped;
}

void QuadBatch::AddCorners(const Vec3 (&c)[4], Vec2 uvMin, Vec2 uvMax, Color color, GLuint texture,
                           TextureMode mode, Vec2 half, float radius) {
  Continue(false, texture);
  const Vec2 uv[4] = {uvMin, Vec2(uvMax.x, uvMin.y), uvMax, Vec2(uvMin.x, uvMax.y)};
  // Positions relative to the quad's centre, in the units of `half`. Interpolated across the quad,
  // they let the shader measure each pixel's distance to the rounded edge.
  const Vec2 local[4] = {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
  const ShapeCut cut{.radius = radius};
  // Two triangles sharing the diagonal from corner 0 to corner 2; without an index buffer, those
  // two corners are pushed twice.
  constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) Push(c[i], uv[i], color, local[i], half, mode, cut);
}

void QuadBatch::AddShape(const Mat4& model, Vec2 center, Vec2 half, float radians, const ShapeCut& cut,
                         Color color, GLuint texture, Vec2 uv, float pad) {
  // A filled box can stay in the run of plain quads. A box with a line needs the other program,
  // since the plain one does not read the line width.
  Continue(cut.shape != QuadShape::Box || cut.line > 0, texture);
  // Only the drawn area grows; `half` goes to the shader unchanged. With half 10 and pad 1 the
  // local coordinates reach 11 while the shape's edge stays at 10, leaving a unit for the smooth
  // edge to fade out.
  const Vec2 outer = half + Vec2(pad);
  const Vec2 local[4] = {-outer, Vec2(outer.x, -outer.y), outer, Vec2(-outer.x, outer.y)};
  const float cosA = std::cos(radians), sinA = std::sin(radians);
  Vec3 placed[4];
  for (int i = 0; i < 4; ++i) {
    // The position is turned but the local coordinate pushed with it is not, so the shader works
    // on an upright shape that appears turned. Positive angles are counterclockwise in the plane:
    // at pi/2, (1, 0) goes to (0, 1).
    const Vec2 p =
        center + Vec2(local[i].x * cosA - local[i].y * sinA, local[i].x * sinA + local[i].y * cosA);
    placed[i] = Vec3(model * Vec4(p, 0, 1));
  }
  constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) Push(placed[i], uv, color, local[i], half, TextureMode::Coverage, cut);
}

void QuadBatch::Flush() {
  // An empty batch leaves the GL state untouched, so callers can flush before any state change at
  // no real cost.
  if (vertices_.empty()) return;
  const int program = shaped_ ? 1 : 0;
  glUseProgram(programs_[program].id());
  glUniformMatrix4fv(matrixLocations_[program], 1, GL_FALSE, glm::value_ptr(matrix_));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  // The vertex array does not hold the GL_ARRAY_BUFFER binding, and glBufferData below writes to
  // whatever is bound there.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each time (orphaning) keeps the driver from waiting on the previous draw; sized to what
  // is drawn, since a frame flushes many small runs (each icon is one).
  const std::size_t bytes = vertices_.size() * sizeof(Vertex);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  // Clearing keeps the vector's capacity, so later runs reuse the storage. The matrix, texture and
  // program choice also stay for the quads that follow.
  vertices_.clear();
}

}  // namespace platform::sdl
