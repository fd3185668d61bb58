// Keeping the settled meshes of a view, and copying them into later frames.
#include "platform/sdl/static_layer.h"

#include <utility>

#include "platform/core/log.h"

namespace platform::sdl {
namespace {

// One triangle over the whole viewport, made from the vertex number alone.
constexpr const char* kVertex = R"(void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The frame's texture covers the drawable from its corner, so each pixel reads its own texel.
constexpr const char* kFragment = R"(uniform highp sampler2D uFrame;
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uFrame, ivec2(gl_FragCoord.xy), 0);
}
)";

constexpr std::size_t kExpectedMeshes = 512;
constexpr int kLayer = 0, kFrame = 1;

}  // namespace

StaticLayer::StaticLayer() {
  current_.reserve(kExpectedMeshes);
  previous_.reserve(kExpectedMeshes);
  kept_.reserve(kExpectedMeshes);
}

StaticLayer::~StaticLayer() {
  if (framebuffers_[0]) glDeleteFramebuffers(2, framebuffers_);
  if (textures_[0]) glDeleteTextures(4, textures_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void StaticLayer::BeginFrame(const Viewport& viewport) {
  used_ = false;
  redirected_ = valid_ && Build(viewport) && valid_;
  if (!redirected_) return;
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  window_ = static_cast<GLuint>(bound);
  frameViewport_ = viewport;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[kFrame]);
}

void StaticLayer::EndFrame() {
  // A frame whose cameras no longer use the layer lets it go.
  if (!used_) valid_ = false;
  if (!redirected_) return;
  redirected_ = false;
  // Drawn rather than blitted: the window's pixel format is seldom the target's, and a converting blit
  // costs a software driver twice what this does.
  glBindFramebuffer(GL_FRAMEBUFFER, window_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glUseProgram(present_.id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_[2 * kFrame]);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void StaticLayer::Copy(GLuint from, GLuint to, const Viewport& v, GLbitfield mask) const {
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(v.x, v.y, v.x + v.width, v.y + v.height, v.x, v.y, v.x + v.width, v.y + v.height, mask,
                    GL_NEAREST);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

void StaticLayer::Begin(const View& view) {
  used_ = true;
  viewStill_ = view == view_ ? viewStill_ + 1 : 0;
  view_ = view;
  std::swap(previous_, current_);
  current_.clear();
}

const StaticLayer::Entry* StaticLayer::Previous(std::int64_t id, std::size_t hint) const {
  // The draw order seldom changes, so the entry is usually at the same place.
  if (hint < previous_.size() && previous_[hint].draw.id == id) return &previous_[hint];
  for (const Entry& e : previous_) {
    if (e.draw.id == id) return &e;
  }
  return nullptr;
}

void StaticLayer::Add(const MeshDraw& draw, bool keepable) {
  const Entry* before = Previous(draw.id, current_.size());
  const int still = keepable && before && before->draw == draw ? before->still + 1 : 0;
  current_.push_back(Entry{draw, still, false});
}

bool StaticLayer::StillValid() {
  if (!valid_ || !(view_ == keptView_)) return false;
  // Every kept mesh must be drawn again just so, in the same order among themselves.
  std::size_t next = 0;
  for (Entry& e : current_) {
    e.kept = next < kept_.size() && kept_[next] == e.draw;
    if (e.kept) ++next;
  }
  return next == kept_.size();
}

bool StaticLayer::Prepare(MeshPass& meshes) {
  ++sinceRender_;
  valid_ = StillValid();
  bool settledOutside = false, anySettled = false;
  for (const Entry& e : current_) {
    if (e.still < kSettleFrames) continue;
    anySettled = true;
    if (!e.kept) settledOutside = true;
  }
  // Brought up to date when it no longer holds, or (not every frame) for meshes that settled since.
  const bool render = viewStill_ >= kSettleFrames && anySettled &&
                      (!valid_ || (settledOutside && sinceRender_ >= kSettleFrames));
  if (render) {
    kept_.clear();
    for (Entry& e : current_) {
      e.kept = e.still >= kSettleFrames;
      if (e.kept) kept_.push_back(e.draw);
    }
    keptView_ = view_;
    sinceRender_ = 0;
    valid_ = Render(meshes);
  }
  // A frame drawn straight into the window draws everything; the next one goes to the target.
  const bool composes = valid_ && redirected_ && view_.viewport == frameViewport_;
  if (!composes) {
    for (Entry& e : current_) e.kept = false;
  }
  return composes;
}

bool StaticLayer::Build(const Viewport& v) {
  if (broken_) return false;
  const int width = v.x + v.width, height = v.y + v.height;
  if (width == width_ && height == height_) return true;
  // New textures hold nothing yet.
  valid_ = false;
  if (!framebuffers_[0]) {
    if (!present_.Build("frame copy", kVertex, kFragment)) {
      broken_ = true;
      return false;
    }
    glUseProgram(present_.id());
    glUniform1i(present_.Uniform("uFrame"), 0);
    glGenVertexArrays(1, &vao_);
    glGenFramebuffers(2, framebuffers_);
    glGenTextures(4, textures_);
  }
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  bool complete = true;
  for (int i : {kLayer, kFrame}) {
    const GLuint color = textures_[2 * i], depth = textures_[2 * i + 1];
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The depth format of the window's own buffer, so that what is kept compares as what is drawn.
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    for (GLuint t : {color, depth}) {
      glBindTexture(GL_TEXTURE_2D, t);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  if (!complete) {
    Log::Warning("The unchanging part of the picture cannot be kept; every frame is drawn whole");
    broken_ = true;
    valid_ = false;
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

bool StaticLayer::Render(MeshPass& meshes) {
  if (!Build(view_.viewport)) return false;
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  const Viewport& v = view_.viewport;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[kLayer]);
  glViewport(v.x, v.y, v.width, v.height);
  glScissor(v.x, v.y, v.width, v.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(view_.background.r, view_.background.g, view_.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const MeshDraw& d : kept_) meshes.Draw(d.geometry, d.model, d.surface);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  return true;
}

void StaticLayer::Compose() {
  Copy(framebuffers_[kLayer], framebuffers_[kFrame], view_.viewport,
       GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[kFrame]);
}

}  // namespace platform::sdl
