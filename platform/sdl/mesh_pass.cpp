// Uploading meshes and drawing them lit.
#include "platform/sdl/mesh_pass.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/material.h"

namespace platform::sdl {
namespace {

// Lit per vertex: on a software rasteriser the pixels are the cost, and the shapes are fine enough for
// it. Faces seen from behind (planes, quads, open shapes) are lit as their front.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec4 uUv;
uniform vec3 uEye;
uniform float uGloss;
out vec3 vLight;
out float vHighlight;
out vec2 vUv;
const vec3 kKeyDirection = vec3(-0.42, 0.80, -0.43);
const vec3 kKeyColor = vec3(0.62, 0.57, 0.50);
const vec3 kSky = vec3(0.60, 0.62, 0.68);
const vec3 kGround = vec3(0.36, 0.32, 0.30);
void main() {
  vec3 world = (uModel * vec4(aPos, 1.0)).xyz;
  vec3 n = normalize(uNormal * aNormal);
  vec3 v = normalize(uEye - world);
  if (dot(n, v) < 0.0) n = -n;
  vec3 l = normalize(kKeyDirection);
  float key = max(dot(n, l), 0.0);
  float facing = 1.0 - max(dot(n, v), 0.0);
  float rim = facing * facing * facing * 0.10;
  vLight = mix(kGround, kSky, n.y * 0.5 + 0.5) + kKeyColor * key + vec3(rim);
  float h = max(dot(n, normalize(l + v)), 0.0);
  float h4 = h * h * h * h;
  float h16 = h4 * h4 * h4 * h4;
  vHighlight = h16 * h4 * h4 * uGloss * 0.6 + rim * 0.5;
  vUv = aUv * uUv.xy + uUv.zw;
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// The highlight is added after the albedo product, so the surface colour does not tint it.
// Emission blends from the lit result to the plain albedo: albedo 0.5 under light 0.6 without
// highlight gives 0.3, and emission 0.5 lifts that to 0.4. At 1 neither light nor highlight shows.
constexpr const char* kFragment = R"(
in vec3 vLight;
in float vHighlight;
in vec2 vUv;
uniform vec4 uColor;
uniform float uEmission;
uniform bool uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 texel = uTextured ? texture(uTexture, vUv) : vec4(1.0);
  vec3 albedo = uColor.rgb * texel.rgb;
  fragColor = vec4(mix(albedo * vLight + vec3(vHighlight), albedo, uEmission), uColor.a * texel.a);
}
)";

}  // namespace

// Names still at zero were not created and are skipped, which covers a pass whose Init failed
// before uploading. The OpenGL context must still be current.
MeshPass::~MeshPass() {
  const auto release = [](Buffers& b) {
    if (b.ebo) glDeleteBuffers(1, &b.ebo);
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
  };
  for (Buffers& b : shapes_) release(b);
  for (auto& [mesh, b] : uploaded_) release(b);
}

// Packs each vertex as eight floats in a scratch vector that keeps its capacity between meshes;
// glBufferData copies the data, so the vector can be reused at once. A vertex without a normal
// gets straight up, one without texture coordinates gets zero.
MeshPass::Buffers MeshPass::Upload(const Mesh& mesh) {
  interleaved_.clear();
  for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
    const Vec3 p = mesh.positions[v];
    const Vec3 n = v < mesh.normals.size() ? mesh.normals[v] : Vec3(0, 1, 0);
    const Vec2 uv = v < mesh.uvs.size() ? mesh.uvs[v] : Vec2(0);
    interleaved_.insert(interleaved_.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  Buffers b;
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glGenBuffers(1, &b.ebo);
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved_.size() * sizeof(float)),
               interleaved_.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be made while b.vao is bound; Draw then
  // needs to bind only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // One vertex is 32 bytes: position at 0, normal at 12, texture coordinates at 24. The attribute
  // numbers 0, 1 and 2 match the locations in the vertex shader.
  constexpr GLsizei kStride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  b.count = static_cast<GLsizei>(mesh.indices.size());
  return b;
}

// Stops at a failed program build, before anything is uploaded. On success the uniform locations
// are looked up once, so Draw does no name lookups.
bool MeshPass::Init() {
  if (!program_.Build("meshes", kVertex, kFragment)) return false;
  mvp_ = program_.Uniform("uMvp");
  model_ = program_.Uniform("uModel");
  normal_ = program_.Uniform("uNormal");
  color_ = program_.Uniform("uColor");
  uv_ = program_.Uniform("uUv");
  eye_ = program_.Uniform("uEye");
  emission_ = program_.Uniform("uEmission");
  gloss_ = program_.Uniform("uGloss");
  texture_ = program_.Uniform("uTexture");
  textured_ = program_.Uniform("uTextured");
  // The enum value is the array index that Geometry uses later. This relies on the values running
  // from 0 without gaps and on Quad being the last.
  for (std::size_t i = 0; i < kShapes; ++i)
    shapes_[i] = Upload(GetPrimitiveMesh(static_cast<PrimitiveType>(i)));
  uploaded_.reserve(256);
  kept_.reserve(256);
  return true;
}

// Call before the draws of each view. The eye is in world space, as the shader subtracts the world
// position from it. The matrix product is kept on the CPU for Draw to combine with each model
// matrix.
void MeshPass::SetView(const Mat4& view, const Mat4& projection, Vec3 eye) {
  viewProjection_ = projection * view;
  // glUniform calls act on the program in use, so it is selected before the eye and the sampler
  // are set.
  glUseProgram(program_.id());
  glUniform3f(eye_, eye.x, eye.y, eye.z);
  glUniform1i(texture_, 0);
}

// The colour comes from the argument and not from the material; emission and gloss are asked for
// with 0 as the default.
Surface MeshPass::SurfaceOf(const Material& material, Color color) {
  Surface s;
  s.color = color;
  s.texture = textures_.Find(material.mainTexture);
  // The shader multiplies by xy and then adds zw: with scale 2 and offset 0.5, a coordinate of
  // 0.25 becomes 1.0.
  s.uv = Vec4(material.mainTextureScale, material.mainTextureOffset);
  s.emission = material.GetFloatOr("_Emission", 0);
  s.gloss = material.GetFloatOr("_Glossiness", 0);
  return s;
}

// Selects the program again, since another pass may have changed it since SetView. Empty geometry,
// such as that of a null mesh, returns before any OpenGL call.
void MeshPass::Draw(const MeshGeometry& b, const Mat4& model, const Surface& surface) {
  if (!b.count) return;
  glUseProgram(program_.id());
  const Mat4 mvp = viewProjection_ * model;
  // Under uneven scale the model matrix would tilt normals off the surface; the inverse transpose
  // keeps them perpendicular. Scaling x by 2 turns a normal along (1, 1, 0) into (0.5, 1, 0),
  // which the shader normalises. The matrix has to be invertible.
  const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
  glUniformMatrix4fv(mvp_, 1, GL_FALSE, glm::value_ptr(mvp));
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(normal_, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(color_, surface.color.r, surface.color.g, surface.color.b, surface.color.a);
  glUniform4fv(uv_, 1, glm::value_ptr(surface.uv));
  glUniform1f(emission_, surface.emission);
  glUniform1f(gloss_, surface.gloss);
  glUniform1i(textured_, surface.texture ? 1 : 0);
  if (surface.texture) {
    // Unit 0 is the one SetView points the sampler at.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, surface.texture);
  }
  glBindVertexArray(b.vao);
  glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT, nullptr);
  // Unbinding keeps a later element buffer binding from being recorded in this mesh's vertex
  // array.
  glBindVertexArray(0);
}

MeshGeometry MeshPass::Geometry(PrimitiveType shape) const {
  const Buffers& b = shapes_[static_cast<std::size_t>(shape)];
  return MeshGeometry{b.vao, b.count};
}

// Looks the mesh up by address, so a mesh edited after its first use keeps drawing its old data.
// The handle returned stays valid for as long as this pass lives.
MeshGeometry MeshPass::Geometry(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh) return MeshGeometry{};
  auto found = uploaded_.find(mesh.get());
  if (found == uploaded_.end()) {
    found = uploaded_.emplace(mesh.get(), Upload(*mesh)).first;
    kept_.push_back(mesh);
  }
  return MeshGeometry{found->second.vao, found->second.count};
}

}  // namespace platform::sdl
