// Camera: a view of the world (perspective or orthographic) and the conversions between world, viewport
// (0-1, origin bottom-left) and screen pixels (origin bottom-left, y up). Left-handed: an unrotated camera
// looks along +Z with +X to the right of the screen and +Y up.
#pragma once

#include <optional>

#include "platform/core/behaviour.h"
#include "platform/core/layers.h"
#include "platform/math/color.h"
#include "platform/math/ray.h"
#include "platform/math/types.h"
#include "platform/render/frustum.h"
#include "platform/render/image.h"

namespace platform {

class Engine;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// The size of an off-screen target a camera renders into instead of the screen.
struct RenderTargetSize {
  int width = 0;
  int height = 0;
};

class Camera : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = false;
  // Vertical, in degrees.
  float fieldOfView = 60;
  // Half the view's height in world units (orthographic).
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Skybox clears to the background colour too; Depth and Nothing keep what earlier cameras drew.
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.2f, 0.26f, 0.35f, 1.0f};
  // Cameras draw in increasing depth.
  float depth = 0;
  // The layers it draws (and sees, for visibility).
  int cullingMask = kAllLayers;
  // Set: the camera's pixel size is this target's instead of the screen's.
  std::optional<RenderTargetSize> targetTexture;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World to camera space (+Z forward); the camera's scale is ignored.
  Mat4 worldToCameraMatrix() const;
  Mat4 cameraToWorldMatrix() const;
  // Clip-space depth in [-w, w] (OpenGL), for the camera's own aspect or a given one.
  Mat4 projectionMatrix() const { return ProjectionMatrix(aspect()); }
  Mat4 ProjectionMatrix(float aspectRatio) const;
  Frustum frustum() const { return Frustum(projectionMatrix() * worldToCameraMatrix()); }

  // x, y in pixels; z is the distance in front of the camera along its view axis, in world units.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // `screen.z` is that distance; a perspective camera gives its own position for z = 0.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // From the near plane through the pixel (z is ignored): away from the eye for a perspective camera, along
  // the view axis for an orthographic one.
  Ray ScreenPointToRay(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const { return ScreenPointToRay(Vec3(screen, 0)); }
  Ray ViewportPointToRay(Vec3 viewport) const;

  // Draws the scene as this camera sees it into a new RGB image of the given size, with the engine's
  // current capture renderer. The pixel size when no size is given.
  Image Render(int width, int height) const;
  Image Render() const { return Render(pixelWidth(), pixelHeight()); }

  // The first enabled camera on an active object tagged "MainCamera" (in creation order), or nullptr.
  static Camera* main(Engine& engine);
  // Same, for Engine::Current().
  static Camera* main();

 private:
  friend class RenderWorld;
  Vec3 ViewToViewport(Vec3 view, float aspectRatio) const;
  Vec3 ViewportToView(Vec3 viewport, float aspectRatio) const;
};

}  // namespace platform
