// The window keeps the settled part of a view and draws only what changed over it: whatever changes after
// things settled, the window's picture stays the picture of the camera drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/testing/harness.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/shared_window.h"

namespace e2e {
namespace {

// Loads a small room through a harness hosted by the shared desktop and runs a table of changes
// against it. After each change it steps one frame and compares two pictures of that frame pixel
// by pixel: the harness's Screenshot, which is the window's, and its Capture, which is the
// camera's. The harness and the scene last for the whole table, so changes pile up and each entry
// starts from the room the earlier ones left.
constexpr const char* kScene = "StaticLayerRoom";

// Turns its object a little every frame, so the view is never entirely still.
class Turn : public platform::Behaviour {
 public:
  // A fixed step per Update, not scaled by elapsed time.
  void Update() override { transform().Rotate(platform::Vec3(0, 2, 0)); }
};

// A floor, a row of blocks with a ball resting against one and a slowly turning block: most of it settles.
void BuildRoom(platform::Scene& scene) {
  platform::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition({0, 3, -9});
  camera.transform().SetEulerAngles({15, 0, 0});
  auto* lens = camera.AddComponent<platform::Camera>();
  lens->clearFlags = platform::CameraClearFlags::SolidColor;
  lens->backgroundColor = platform::Color(0.55f, 0.7f, 0.85f);
  // Returns the object so that a caller can attach more to it, as the turning block does below.
  auto add = [&](const char* name, platform::PrimitiveType shape, platform::Vec3 at, platform::Vec3 size,
                 platform::Color color) {
    platform::GameObject& go = scene.CreateGameObject(name);
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(size);
    auto* r = go.AddComponent<platform::MeshRenderer>();
    r->shape = shape;
    r->material().SetColor(color);
    return &go;
  };
  add("Floor", platform::PrimitiveType::Box, {0, -0.5f, 0}, {12, 1, 12}, platform::Color(0.6f, 0.5f, 0.4f));
  for (int i = 0; i < 4; ++i) {
    // Gives x = -3, -1, 1 and 3 for Block0 to Block3; the changes below find blocks by these
    // names. The temporary string behind c_str() lives until this add call ends.
    add(("Block" + std::to_string(i)).c_str(), platform::PrimitiveType::Box,
        {-3.0f + 2.0f * static_cast<float>(i), 0.5f, 1}, {1, 1, 1}, platform::Color(0.3f, 0.5f, 0.8f));
  }
  add("Ball", platform::PrimitiveType::Sphere, {-1.6f, 0.5f, 0.2f}, {1, 1, 1},
      platform::Color(0.9f, 0.3f, 0.2f));
  add("Turning", platform::PrimitiveType::Box, {2.5f, 1.5f, -1}, {0.8f, 0.8f, 0.8f},
      platform::Color(0.2f, 0.8f, 0.3f))
      ->AddComponent<Turn>();
}

struct Change {
  const char* what;
  std::function<void(platform::testing::Harness&)> apply;
};

// The ASSERTs return from this helper only, so the caller's loop goes on to the next change after
// a size mismatch.
void ExpectWindowIsTheCameraDrawnWhole(platform::testing::Harness& h, const std::string& after) {
  const platform::Image window = h.Screenshot();
  const platform::Image whole = h.Capture();
  // Sizes come first because the loop reads both pictures at the coordinates of the whole one.
  ASSERT_EQ(window.width(), whole.width());
  ASSERT_EQ(window.height(), whole.height());
  int differing = 0;
  for (int y = 0; y < whole.height(); ++y) {
    // Each comparison adds 0 or 1, with no tolerance: a single channel off by one counts as a
    // differing pixel.
    for (int x = 0; x < whole.width(); ++x) differing += window.GetPixel(x, y) != whole.GetPixel(x, y);
  }
  EXPECT_EQ(differing, 0) << "pixels unlike the camera drawn whole, after " << after;
}

TEST(StaticLayerWindow, EveryChangeAfterTheRoomSettledShowsAtOnce) {
  platform::sdl::Desktop* desktop = SharedDesktop();
  if (!desktop) GTEST_SKIP() << "no offscreen OpenGL 3.3 window";
  platform::SceneRegistry::Global().Register(kScene, BuildRoom);
  platform::testing::HarnessOptions options;
  options.host = desktop->Host();
  // Set after the host is assigned, since that assignment would overwrite it. A fixed 1/30 s makes
  // the 30 settling steps one second of game time, whatever the machine's load.
  options.host.frameTime = [](platform::Engine&) { return 1.0 / 30; };
  platform::testing::Harness h(options);
  ASSERT_TRUE(h.LoadScene(kScene));

  // Looks the object up by name on each call and dereferences the result unchecked, so the name
  // must exist in the room.
  auto renderer = [&h](const char* name) {
    return h.FindIncludingInactive(name)->GetComponent<platform::MeshRenderer>();
  };
  // Order matters: Block0 can only be shown again because the entry before hid it, and finding it
  // then needs the lookup that includes inactive objects. The first entry changes nothing and
  // gives a baseline with just the turning block in motion. The ball's entries hold `renderer` by
  // reference, so the table must not outlive it.
  const Change changes[] = {
      {"nothing", [](platform::testing::Harness&) {}},
      {"a kept block moved",
       [](platform::testing::Harness& t) {
         t.FindIncludingInactive("Block2")->transform().Translate(platform::Vec3(0, 0.3f, 0));
       }},
      {"a kept ball recoloured",
       [&](platform::testing::Harness&) {
         renderer("Ball")->material().SetColor(platform::Color(0.1f, 0.9f, 0.9f));
       }},
      {"a kept block hidden",
       [](platform::testing::Harness& t) { t.FindIncludingInactive("Block0")->SetActive(false); }},
      {"a hidden block shown again",
       [](platform::testing::Harness& t) { t.FindIncludingInactive("Block0")->SetActive(true); }},
      {"the ball's shape changed",
       [&](platform::testing::Harness&) { renderer("Ball")->shape = platform::PrimitiveType::Capsule; }},
      {"the camera moved",
       [](platform::testing::Harness& t) {
         // Shifts the viewpoint, so the picture changes even where no object moved.
         t.FindIncludingInactive("Main Camera")->transform().Translate(platform::Vec3(0.4f, 0, 0));
       }},
      {"the background changed",
       [](platform::testing::Harness& t) {
         platform::Camera::main(t.engine())->backgroundColor = platform::Color(0.9f, 0.85f, 0.6f);
       }},
  };
  for (const Change& change : changes) {
    // Long enough for the layer to take the settled meshes in.
    h.Step(3 * 10);
    change.apply(h);
    // Exactly one step: a window that caught up a frame later would fail the comparison.
    h.Step();
    ExpectWindowIsTheCameraDrawnWhole(h, change.what);
  }
}

}  // namespace
}  // namespace e2e
