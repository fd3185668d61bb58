// The quad batch's shader and buffers.
#include "platform/sdl/quad_batch.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace platform::sdl {
namespace {

// Queues quads as six vertices each in main memory and draws the queue with one call. Add places a
// quad with its model matrix on the CPU, so quads with different models can share a draw;
// AddCorners takes corners already placed. The whole queue shares one texture and one matrix, so
// changing either flushes first. Init must succeed before anything is drawn, and callers must call
// Flush before changing GL state that queued quads depend on.
constexpr const char* kVertex = R"(layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

// d is the signed distance to the rounded edge, negative inside. With half size (2, 1) and radius
// 0.5, the centre gives -1 and the sharp corner about 0.21, so the corner is cut away. The floor
// on aa keeps smoothstep's two edges apart. Discarding nearly clear fragments also stops them from
// writing depth.
constexpr const char* kFragment = R"(in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  vec4 t = texture(uTexture, vUv);
  if (vShape.w < 0.5) c.a *= t.r; else c *= t;
  float radius = vShape.z;
  if (radius > 0.0) {
    vec2 q = abs(vLocal) - vShape.xy + vec2(radius);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float aa = max(fwidth(d), 1e-5);
    c.a *= 1.0 - smoothstep(-aa, aa, d);
  }
  if (c.a <= 0.003) discard;
  fragColor = c;
}
)";

constexpr std::size_t kInitialQuads = 4096;

}  // namespace

QuadBatch::~QuadBatch() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool QuadBatch::Init() {
  if (!program_.Build("quads", kVertex, kFragment)) return false;
  matrixLocation_ = program_.Uniform("uMatrix");
  glUseProgram(program_.id());
  glUniform1i(program_.Uniform("uTexture"), 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so this bind must come
  // before the attributes are set.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, u));
  attribute(2, 4, offsetof(Vertex, r));
  attribute(3, 2, offsetof(Vertex, lx));
  // Reads hx, hy, radius and mode as one vec4, so these four fields must stay adjacent and in this
  // order.
  attribute(4, 4, offsetof(Vertex, hx));
  glBindVertexArray(0);
  vertices_.reserve(kInitialQuads * 6);
  return true;
}

void QuadBatch::SetMatrix(const Mat4& matrix) {
  Flush();
  matrix_ = matrix;
}

void QuadBatch::Push(const Vec3& p, Vec2 uv, const Color& c, Vec2 local, Vec2 half, float radius,
                     TextureMode mode) {
  vertices_.push_back(Vertex{p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a, local.x, local.y, half.x, half.y,
                             radius, static_cast<float>(mode)});
}

void QuadBatch::Add(const Mat4& model, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color,
                    GLuint texture, TextureMode mode, float radius) {
  const Vec3 corners[4] = {Vec3(model * Vec4(min.x, min.y, 0, 1)), Vec3(model * Vec4(max.x, min.y, 0, 1)),
                           Vec3(model * Vec4(max.x, max.y, 0, 1)), Vec3(model * Vec4(min.x, max.y, 0, 1))};
  // The half size is measured before `model` is applied, so the radius stays in plane units and
  // the rounding stretches with the quad.
  AddCorners(corners, uvMin, uvMax, color, texture, mode, glm::abs(max - min) * 0.5f, radius);
}

void QuadBatch::AddCorners(const Vec3 (&c)[4], Vec2 uvMin, Vec2 uvMax, Color color, GLuint texture,
                           TextureMode mode, Vec2 half, float radius) {
  // Queued quads need the old texture, so they are drawn before it is replaced.
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
  const Vec2 uv[4] = {uvMin, Vec2(uvMax.x, uvMin.y), uvMax, Vec2(uvMin.x, uvMax.y)};
  const Vec2 local[4] = {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
  constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) Push(c[i], uv[i], color, local[i], half, radius, mode);
}

void QuadBatch::Flush() {
  if (vertices_.empty()) return;
  glUseProgram(program_.id());
  glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, glm::value_ptr(matrix_));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t bytes = vertices_.size() * sizeof(Vertex);
  // The buffer's size never shrinks and follows the vector's capacity, so it stays the same until
  // the vector has to grow.
  bufferCapacity_ = std::max(bufferCapacity_, std::max(bytes, vertices_.capacity() * sizeof(Vertex)));
  // A fresh store each time (orphaning) keeps the driver from waiting on the previous draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  // clear() keeps the vector's memory, so the next batch can fill it without allocating.
  vertices_.clear();
}

}  // namespace platform::sdl
