// OnBecameInvisible (and the registered OnBecameVisible) as renderers leave and enter the cameras' view.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Counts visibility callbacks on two behaviours that sit beside one renderer, while the tests
// change the scene between engine steps. Watched builds that scene: a camera and, 10 units in
// front of it, a box. Each hiding case takes the box out of view in its own way, and the following
// step delivers the callbacks. They mark changes of state, so the counts stand still while the box
// stays in or out of view.
class VisibilityCounter : public Behaviour {
 public:
  int invisible = 0;
  int visible = 0;
  void OnBecameInvisible() override { ++invisible; }
  void OnBecameVisible() override { ++visible; }
  // The table is static because its address is returned and must outlive the call. It lists
  // OnBecameVisible; OnBecameInvisible is counted without an entry.
  const OperationTable* Operations() const override {
    static const OperationTable table{PLATFORM_OP(VisibilityCounter, OnBecameVisible)};
    return &table;
  }
};

// Holds plain pointers to objects created in the harness's engine, so the harness has to be
// declared before it and outlive it.
struct Watched {
  explicit Watched(Harness& h) {
    GameObject& eye = h.engine().CreateGameObject("Camera");
    camera = eye.AddComponent<Camera>();
    GameObject& go = h.engine().CreateGameObject("Box");
    go.transform().SetPosition(Vec3(0, 0, 10));
    renderer = go.AddComponent<MeshRenderer>();
    first = go.AddComponent<VisibilityCounter>();
    second = go.AddComponent<VisibilityCounter>();
    second->SetEnabled(false);  // disabled behaviours hear it too
  }
  Camera* camera;
  MeshRenderer* renderer;
  VisibilityCounter* first;
  VisibilityCounter* second;
};

// The action gets the whole Watched, so a case can alter the camera, the renderer or its object.
struct HideCase {
  const char* name;
  std::function<void(Watched&)> hide;
};

class Visibility : public ::testing::TestWithParam<HideCase> {};

TEST_P(Visibility, HidingTheRendererCallsOnBecameInvisibleOnceOnEveryBehaviour) {
  Harness h;
  Watched s(h);
  h.Step(3);
  EXPECT_TRUE(s.renderer->isVisible());
  EXPECT_EQ(s.first->visible, 1);
  EXPECT_EQ(s.first->invisible + s.second->invisible, 0) << "nothing while in view";

  GetParam().hide(s);
  h.Step(1);
  EXPECT_FALSE(s.renderer->isVisible());
  EXPECT_EQ(s.first->invisible, 1);
  EXPECT_EQ(s.second->invisible, 1);
  h.Step(3);
  EXPECT_EQ(s.first->invisible, 1) << "once, not every frame";
}

// z -10 lies behind the camera. In the layer case the mask has bit 5 cleared and the box moves to
// layer 5, so the camera skips it though it is still in front. The last lambda turns each case's
// name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Ways, Visibility,
    ::testing::Values(
        HideCase{"MovedOutOfView", [](Watched& s) { s.renderer->transform().SetPosition(Vec3(0, 0, -10)); }},
        HideCase{"MovedBeyondTheFarPlane",
                 [](Watched& s) { s.renderer->transform().SetPosition(Vec3(0, 0, 2000)); }},
        HideCase{"RendererDisabled", [](Watched& s) { s.renderer->SetEnabled(false); }},
        HideCase{"CameraDisabled", [](Watched& s) { s.camera->SetEnabled(false); }},
        HideCase{"LayerCulled",
                 [](Watched& s) { s.camera->cullingMask = ~(1 << 5), s.renderer->gameObject().layer = 5; }}),
    [](const auto& info) { return info.param.name; });

TEST(VisibilityEdge, ABoxStraddlingTheViewEdgeStaysVisibleAndComingBackCallsOnBecameVisible) {
  Harness h;
  Watched s(h);
  h.Step(1);
  // At z 10 the 60 degree view reaches about 10.3 to the right; the box's edge is still inside.
  s.renderer->transform().SetPosition(Vec3(10.6f, 0, 10));
  // Half the view height at z 10 is 10 * tan 30 = 5.77, and 16:9 widens that to 10.26. The box's
  // centre at 10.6 is outside but its left side at 10.1 is inside, so a test of the centre alone
  // would hide it.
  h.Step(1);
  EXPECT_TRUE(s.renderer->isVisible());
  s.renderer->transform().SetPosition(Vec3(30, 0, 10));
  h.Step(1);
  s.renderer->transform().SetPosition(Vec3(0, 0, 10));
  h.Step(1);
  // One leave, at x 30, since the edge position did not count as one. Visible is 2: the first step
  // and the return.
  EXPECT_EQ(s.first->invisible, 1);
  EXPECT_EQ(s.first->visible, 2);
  EXPECT_EQ(s.second->visible, 2);
}

}  // namespace
}  // namespace platform
