// Line strips: each segment drawn as a quad facing the camera, nothing for a segment seen end-on.
#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Asks a three-point line for the quads of single segments, then draws the same line through a
// main camera and reads pixels from the captured frame. The direct calls need no camera because
// the view direction is passed in. The capture depends on the tagged camera and on one step having
// run.
TEST(LineRenderer, SegmentsFaceTheCameraWithTheirWidthAndMiddleColour) {
  testing::Harness h;
  auto* line = h.engine().CreateGameObject("Line").AddComponent<LineRenderer>();
  const Vec3 points[] = {{-2, 0, 0}, {2, 0, 0}, {2, 0, 3}};
  line->SetPositions(points);
  line->startWidth = 0.5f;
  line->endWidth = 0.5f;
  line->startColor = Color::Red();
  line->endColor = Color::Blue();

  LineRenderer::SegmentQuad quad;
  ASSERT_TRUE(line->SegmentFacing(0, Vec3(0, 0, 1), quad));
  EXPECT_NEAR(glm::distance(quad.corners[0], quad.corners[3]), 0.5f, 1e-5f);
  // Colour is taken at the segment's middle by point count: segment 0 of two spans 0 to 0.5, so
  // its middle is 0.25, giving red 1 - 0.25 = 0.75 and blue 0.25.
  EXPECT_FLOAT_EQ(quad.color.r, 0.75f);
  EXPECT_FLOAT_EQ(quad.color.b, 0.25f);
  // Segment 1 runs along z, parallel to the view direction, so no sideways direction exists to
  // give it width.
  EXPECT_FALSE(line->SegmentFacing(1, Vec3(0, 0, 1), quad)) << "seen end-on";
  EXPECT_FALSE(line->SegmentFacing(2, Vec3(0, 0, 1), quad)) << "past the last point";

  GameObject& cam = h.engine().CreateGameObject("Camera");
  cam.tag = "MainCamera";
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  h.Step(1);
  Image shot = h.Capture();
  ASSERT_FALSE(shot.empty());
  const Rgba8 centre = shot.GetPixel(640, 360);
  EXPECT_GT(centre.r, 100);
  EXPECT_EQ(shot.GetPixel(640, 600), ToRgba8(cam.GetComponent<Camera>()->backgroundColor));
}

}  // namespace
}  // namespace platform
