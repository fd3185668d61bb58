// Camera conversions (screen, viewport, world, rays) and the choice of the main camera.
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// `what` names the sample in the failure message, since the calls inside loops share one source
// line.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The engine owns the object, so the reference is good only as long as the harness lives.
Camera& MakeCamera(Harness& h, bool orthographic, Vec3 position = Vec3(0), Vec3 euler = Vec3(0)) {
  GameObject& go = h.engine().CreateGameObject("Camera");
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  auto* camera = go.AddComponent<Camera>();
  camera->orthographic = orthographic;
  return *camera;
}

// The parameter is the camera's orthographic flag, so each test runs once per projection.
class CameraRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(CameraRoundTrip, ScreenPointsSurviveWorldAndRayRoundTrips) {
  Harness h;
  // Off the origin and turned about all three axes, so a swapped axis or a wrong sign cannot
  // cancel out.
  Camera& camera = MakeCamera(h, GetParam(), Vec3(1, 2, -10), Vec3(15, 30, 5));
  // x and y are pixels on the 1280 by 720 screen and z is the distance in front of the camera. The
  // four corners come first, then the centre close up and two uneven points.
  const Vec3 points[] = {{0, 0, 5},        {1280, 0, 5},   {0, 720, 12}, {1280, 720, 12},
                         {640, 360, 0.5f}, {100, 650, 40}, {1000, 20, 3}};
  for (const Vec3& screen : points) {
    const std::string what = "screen (" + std::to_string(screen.x) + ", " + std::to_string(screen.y) + ", " +
                             std::to_string(screen.z) + ")";
    ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen, 1e-2f, what);

    // Every point of the ray through a pixel lands on that pixel.
    const Ray ray = camera.ScreenPointToRay(Vec2(screen));
    for (float along : {0.0f, 7.0f, 30.0f}) {
      const Vec3 back = camera.WorldToScreenPoint(ray.GetPoint(along));
      EXPECT_NEAR(back.x, screen.x, 1e-2f) << what << " at " << along;
      EXPECT_NEAR(back.y, screen.y, 1e-2f) << what << " at " << along;
    }
    // Rays start on the near plane, not at the camera's position.
    EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClipPlane, 1e-4f) << what;

    // A viewport point is the pixel divided by the screen size with the depth unchanged: (640,
    // 360, 0.5) becomes (0.5, 0.5, 0.5).
    const Vec3 viewport(screen.x / 1280, screen.y / 720, screen.z);
    // The tolerance is tighter because a viewport unit is a whole screen: 1e-4 of the width is
    // about 0.13 pixels.
    ExpectNear(camera.WorldToViewportPoint(camera.ViewportToWorldPoint(viewport)), viewport, 1e-4f, what);
    ExpectNear(camera.ViewportToWorldPoint(viewport), camera.ScreenToWorldPoint(screen), 1e-3f, what);
  }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(CameraAxes, UnrotatedCameraLooksAlongZWithXRightAndYUp) {
  Harness h;
  Camera& perspective = MakeCamera(h, false);
  // z comes back as the distance of 10 in world units, not as a normalised depth.
  ExpectNear(perspective.WorldToScreenPoint(Vec3(0, 0, 10)), Vec3(640, 360, 10), 1e-3f, "centre");
  EXPECT_GT(perspective.WorldToScreenPoint(Vec3(1, 0, 10)).x, 640);
  EXPECT_GT(perspective.WorldToScreenPoint(Vec3(0, 1, 10)).y, 360);
  ExpectNear(perspective.ScreenPointToRay(Vec2(640, 360)).direction, Vec3(0, 0, 1), 1e-5f, "centre ray");
  // The top edge of the screen is half the vertical field of view up.
  const float top = std::tan(30 * kDeg2Rad) * 10;
  // With a full angle of 60 degrees, `top` is about 5.77 at distance 10. Screen y grows upwards,
  // so the top edge is 720 and not 0.
  EXPECT_NEAR(perspective.WorldToScreenPoint(Vec3(0, top, 10)).y, 720, 1e-2f);

  Camera& ortho = MakeCamera(h, true);
  ortho.orthographicSize = 4;
  // orthographicSize is half the visible height, so y = 4 is the top edge. Half the width is 4 *
  // 1280 / 720, about 7.11, which puts x = 2 at pixel 820. The distance of 7 has no influence on
  // either.
  ExpectNear(ortho.WorldToScreenPoint(Vec3(2, 4, 7)), Vec3(640 + 2 / (4 * 1280.0f / 720) * 640, 720, 7),
             1e-2f, "orthographic");
  // Even the corner ray runs straight ahead, as orthographic rays are parallel.
  ExpectNear(ortho.ScreenPointToRay(Vec2(0, 0)).direction, Vec3(0, 0, 1), 1e-6f, "orthographic ray");
}

TEST(CameraAxes, TargetTextureGivesThePixelSize) {
  Harness h;
  Camera& camera = MakeCamera(h, false);
  EXPECT_EQ(camera.pixelWidth(), 1280);
  // Takes effect at once on an existing camera, and the conversions follow: the centre moves from
  // (640, 360) to (100, 50).
  camera.targetTexture = RenderTargetSize{200, 100};
  EXPECT_EQ(camera.pixelHeight(), 100);
  ExpectNear(camera.WorldToScreenPoint(Vec3(0, 0, 3)), Vec3(100, 50, 3), 1e-3f, "target centre");
}

TEST(CameraMain, IsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  Harness h;
  auto make = [&](const char* name, const char* tag) {
    GameObject& go = h.engine().CreateGameObject(name);
    go.tag = tag;
    return go.AddComponent<Camera>();
  };
  // Creation order matters here: the three unsuitable cameras are made before the suitable ones,
  // so each of them must be passed over.
  Camera* disabled = make("Disabled", "MainCamera");
  disabled->SetEnabled(false);
  make("Untagged", "Untagged");
  Camera* inactive = make("Inactive", "MainCamera");
  inactive->gameObject().SetActive(false);
  Camera* first = make("First", "MainCamera");
  Camera* second = make("Second", "MainCamera");

  EXPECT_EQ(Camera::main(h.engine()), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(h.engine()), second);
  disabled->SetEnabled(true);  // creation order, not enabling order
  EXPECT_EQ(Camera::main(h.engine()), disabled);
  // "First" is still disabled and "Inactive" is still inactive, so no tagged camera qualifies and
  // the result is null.
  for (Camera* c : {disabled, second}) c->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(h.engine()), nullptr);
}

}  // namespace
}  // namespace platform
