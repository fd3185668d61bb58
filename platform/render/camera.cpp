// Projection and screen conversions of Camera.
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/render/render_world.h"

namespace platform {
namespace {
// Keeps points in the camera's plane from dividing by zero.
float SafeDepth(float z) {
  constexpr float kMin = 1e-7f;
  // The sign is kept, so a point just behind the camera stays on its mirrored side; exactly 0
  // becomes +1e-7.
  return std::fabs(z) < kMin ? (z < 0 ? -kMin : kMin) : z;
}
}  // namespace

void Camera::OnEnable() {
  // Paired with OnDisable: main() searches the RenderWorld's cameras, so both calls are needed to
  // keep that list right.
  engine().System<RenderWorld>().AddCamera(*this);
}

void Camera::OnDisable() {
  engine().System<RenderWorld>().RemoveCamera(*this);
}

int Camera::pixelWidth() const {
  return targetTexture ? targetTexture->width : engine().screen.width;
}

int Camera::pixelHeight() const {
  return targetTexture ? targetTexture->height : engine().screen.height;
}

float Camera::aspect() const {
  const int h = pixelHeight();
  // A target without height counts as square, which avoids dividing by zero here.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
  // Undoes the camera's pose: the matrix on the right acts first, so the translation is removed
  // before the rotation. Swapping the two would turn the world about the wrong point.
  return glm::mat4_cast(glm::inverse(transform().rotation())) *
         glm::translate(Mat4(1), -transform().position());
}

Mat4 Camera::cameraToWorldMatrix() const {
  return glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
}

Mat4 Camera::ProjectionMatrix(float aspectRatio) const {
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspectRatio;
    // With a size of 5 and an aspect of 2 the box runs from -10 to 10 across and -5 to 5 up.
    return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspectRatio, nearClipPlane, farClipPlane);
}

Vec3 Camera::ViewToViewport(Vec3 view, float aspectRatio) const {
  Vec2 ndc;
  if (orthographic) {
    ndc = Vec2(view.x / (orthographicSize * aspectRatio), view.y / orthographicSize);
  } else {
    const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
    const float z = SafeDepth(view.z);
    // With a 90 degree field of view tanHalf is 1, so at aspect 1 the view point (2, 0, 4) gives x
    // = 0.5 here and 0.75 in the viewport.
    ndc = Vec2(view.x / (z * tanHalf * aspectRatio), view.y / (z * tanHalf));
  }
  // The depth passed on is the unadjusted one, because ViewportToView needs it to get back to the
  // same point.
  return Vec3((ndc + Vec2(1)) * 0.5f, view.z);
}

// The inverse of ViewToViewport; a change to one needs the matching change in the other.
Vec3 Camera::ViewportToView(Vec3 viewport, float aspectRatio) const {
  const Vec2 ndc = Vec2(viewport) * 2.0f - Vec2(1);
  if (orthographic) return Vec3(ndc.x * orthographicSize * aspectRatio, ndc.y * orthographicSize, viewport.z);
  const float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  return Vec3(ndc.x * viewport.z * tanHalf * aspectRatio, ndc.y * viewport.z * tanHalf, viewport.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 view = glm::inverse(transform().rotation()) * (world - transform().position());
  return ViewToViewport(view, aspect());
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return transform().position() + transform().rotation() * ViewportToView(viewport, aspect());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToViewportPoint(world);
  // Nothing is clamped: points outside the view give pixels outside the screen, and a negative z
  // marks a point behind the camera.
  return Vec3(v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  // At least one pixel each way, so an empty target does not divide by zero.
  const float w = static_cast<float>(std::max(1, pixelWidth())),
              h = static_cast<float>(std::max(1, pixelHeight()));
  return ViewportToWorldPoint(Vec3(screen.x / w, screen.y / h, screen.z));
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
  const Vec3 origin = ViewportToWorldPoint(Vec3(viewport.x, viewport.y, nearClipPlane));
  if (orthographic) return Ray(origin, transform().forward());
  // The direction is the step from the eye to the near-plane point, so it needs a near plane that
  // is not at 0.
  return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
  const float w = static_cast<float>(std::max(1, pixelWidth())),
              h = static_cast<float>(std::max(1, pixelHeight()));
  // The 0 is only a filler, as ViewportPointToRay puts the near plane's distance in its place.
  return ViewportPointToRay(Vec3(screen.x / w, screen.y / h, 0));
}

Image Camera::Render(int width, int height) const {
  // The renderer is looked up on each call, so a newly installed one serves the next capture.
  return engine().System<RenderWorld>().captureRenderer().Render(engine(), *this, width, height);
}

Camera* Camera::main(Engine& engine) {
  for (const Ref<Camera>& camera : engine.System<RenderWorld>().cameras()) {
    // A Ref that gives null is skipped, and the first tagged camera in list order wins.
    if (Camera* c = camera.get(); c && c->gameObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

Camera* Camera::main() {
  Engine* engine = Engine::Current();
  return engine ? main(*engine) : nullptr;
}

}  // namespace platform
