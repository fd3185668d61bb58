// Uploading the primitive meshes and drawing them lit.
#include "platform/sdl/mesh_pass.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace platform::sdl {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uNormal;
out vec3 vNormal;
void main() {
  vNormal = uNormal * aNormal;
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// View space is left-handed with +Z forward, so a normal facing the eye has negative z; faces seen from
// behind (planes, quads) are lit as their front.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (n.z > 0.0) n = -n;
  float diffuse = max(dot(n, uLight), 0.0);
  float rim = pow(1.0 - abs(n.z), 3.0) * 0.12;
  float light = 0.5 + 0.5 * diffuse + rim;
  fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

}  // namespace

MeshPass::~MeshPass() {
  for (Buffers& b : shapes_) {
    if (b.ebo) glDeleteBuffers(1, &b.ebo);
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
  }
}

bool MeshPass::Init() {
  if (!program_.Build("meshes", kVertex, kFragment)) return false;
  mvp_ = program_.Uniform("uMvp");
  normal_ = program_.Uniform("uNormal");
  color_ = program_.Uniform("uColor");
  light_ = program_.Uniform("uLight");
  std::vector<float> interleaved;
  for (std::size_t i = 0; i < kShapes; ++i) {
    const Mesh& mesh = GetPrimitiveMesh(static_cast<PrimitiveType>(i));
    interleaved.clear();
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
      const Vec3 p = mesh.positions[v];
      const Vec3 n = v < mesh.normals.size() ? mesh.normals[v] : Vec3(0, 1, 0);
      interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    Buffers& b = shapes_[i];
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ebo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    b.count = static_cast<GLsizei>(mesh.indices.size());
  }
  glBindVertexArray(0);
  return true;
}

void MeshPass::SetView(const Mat4& view, const Mat4& projection) {
  view_ = view;
  viewProjection_ = projection * view;
  glUseProgram(program_.id());
  const Vec3 light = glm::normalize(Vec3(-0.45f, 0.75f, -0.5f));
  glUniform3fv(light_, 1, glm::value_ptr(light));
}

void MeshPass::Draw(PrimitiveType shape, const Mat4& model, Color color) {
  const Buffers& b = shapes_[static_cast<std::size_t>(shape)];
  if (!b.count) return;
  glUseProgram(program_.id());
  const Mat4 mvp = viewProjection_ * model;
  const glm::mat3 normal = glm::inverseTranspose(glm::mat3(view_ * model));
  glUniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniformMatrix3fv(normal_, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(color_, color.r, color.g, color.b, color.a);
  glBindVertexArray(b.vao);
  glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

}  // namespace platform::sdl
