// Software capture: silhouettes in their colours on the clear colour, depth, culling, and the replaceable
// capture renderer.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Alpha is 255 because GetPixel is expected to report pixels of a three-channel image as opaque.
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& eye = h.engine().CreateGameObject("Main Camera");
    eye.tag = "MainCamera";
    camera = eye.AddComponent<Camera>();
    // Blue stands for "nothing drawn here" in the tests below.
    camera->backgroundColor = Color::Blue();
  }
  MeshRenderer& AddBox(Vec3 at, float size, Color color) {
    GameObject& go = h.engine().CreateGameObject("Box");
    go.transform().SetPosition(at);
    go.transform().SetLocalScale(Vec3(size));
    auto* r = go.AddComponent<MeshRenderer>();
    r->material().SetColor(color);
    return *r;
  }
  // Pixel under a world point.
  Rgba8 At(const Image& image, Vec3 world) {
    // The camera projects to a 1280-pixel-wide screen, so a 320-pixel image needs a factor of
    // 0.25: (640, 360) becomes (160, 90). One factor serves both axes only while the image keeps
    // the 16:9 shape.
    const Vec3 s = camera->WorldToScreenPoint(world) * (static_cast<float>(image.width()) / 1280.0f);
    return image.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  Harness h;
  Camera* camera = nullptr;
};

TEST_F(CaptureTest, ARedBoxInFrontOfTheCameraIsRedAtItsCentreOnTheClearColour) {
  AddBox(Vec3(1, -0.5f, 6), 1, Color::Red());
  const Image image = Camera::main(h.engine())->Render(320, 180);
  ASSERT_EQ(image.width(), 320);
  EXPECT_EQ(image.channels(), 3);
  // With a 60 degree field of view the centre of the box falls on about pixel (185, 77), clear of
  // the image's middle.
  EXPECT_EQ(At(image, Vec3(1, -0.5f, 6)), kRed);
  EXPECT_EQ(image.GetPixel(0, 0), kBlue);
  EXPECT_EQ(image.GetPixel(319, 179), kBlue);
  // It lands right of and below the centre, as the axes say.
  EXPECT_EQ(image.GetPixel(160, 90), kBlue);
}

TEST_F(CaptureTest, NearerShapesHideFartherOnesWhateverTheOrder) {
  // The nearer box is added first, so drawing in order of creation without a depth test would
  // paint the red one over it.
  AddBox(Vec3(0, 0, 4), 0.5f, Color::Green());
  AddBox(Vec3(0, 0, 8), 2, Color::Red());
  const Image image = camera->Render(320, 180);
  EXPECT_EQ(At(image, Vec3(0, 0, 4)), kGreen);
  // A point on the red box's front face (8 - 1 = 7), far enough right that the green box does not
  // cover it.
  EXPECT_EQ(At(image, Vec3(0.8f, 0, 7)), kRed);
}

TEST_F(CaptureTest, CulledLayersDisabledRenderersAndEmptySpritesAreNotDrawn) {
  MeshRenderer& culled = AddBox(Vec3(0, 0, 5), 1, Color::Red());
  culled.gameObject().layer = 3;
  // Clears bit 3 and leaves the others set, so only the layer of the first box is hidden.
  camera->cullingMask = ~(1 << 3);
  AddBox(Vec3(1, 0, 5), 1, Color::Red()).SetEnabled(false);
  h.engine().CreateGameObject("NoSprite").AddComponent<SpriteRenderer>()->color = Color::Red();
  // Small because every pixel is checked, 64 * 36 = 2304 of them.
  const Image image = camera->Render(64, 36);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.GetPixel(x, y), kBlue) << x << "," << y;
  }
}

TEST_F(CaptureTest, SpritesBlendInSortingOrderOverMeshes) {
  AddBox(Vec3(0, 0, 10), 4, Color::Red());
  auto make = [&](float z, float size, int order, Color color) {
    GameObject& go = h.engine().CreateGameObject("Sprite");
    go.transform().SetPosition(Vec3(0, 0, z));
    auto* s = go.AddComponent<SpriteRenderer>();
    s->sprite.name = "square";
    s->color = color;
    s->sortingOrder = order;
    s->drawSize = Vec2(size);
  };
  make(5, 0.5f, 2, Color::Green());
  make(6, 1, 1, Color(0, 0, 1, 0.5f));  // nearer the box, lower order: under the green one
  const Image image = camera->Render(320, 180);
  EXPECT_EQ(At(image, Vec3(0, 0, 5)), kGreen);
  // Seen from the camera, y = 0.4 at distance 6 lies above the green sprite's edge (0.25 at 5) and
  // inside the blue one's (0.5 at 6). Half of 255 rounds to 128 in both channels, and the result
  // stays opaque.
  EXPECT_EQ(At(image, Vec3(0, 0.4f, 6)), (Rgba8{128, 0, 128, 255}))
      << "half blue over red, outside the green";
}

// Ignores the scene and fills the requested size with one colour, so a green pixel in an empty
// scene can only come from here.
class FixedColour : public CaptureRenderer {
 public:
  int calls = 0;
  Image Render(Engine&, const Camera&, int width, int height) override {
    ++calls;
    Image image(width, height, 3);
    image.Fill(kGreen);
    return image;
  }
};

TEST_F(CaptureTest, TheEnginesCaptureRendererCanBeReplaced) {
  auto fake = std::make_unique<FixedColour>();
  // Taken before the move, as `fake` is empty afterwards. The world owns the renderer from then
  // on, so `seen` must not be used once it is replaced.
  FixedColour* seen = fake.get();
  RenderWorld& world = h.engine().System<RenderWorld>();
  world.SetCaptureRenderer(std::move(fake));
  EXPECT_EQ(camera->Render(4, 4).GetPixel(1, 1), kGreen);
  EXPECT_EQ(seen->calls, 1);
  // Null brings back the built-in renderer, which shows the empty scene as the clear colour.
  world.SetCaptureRenderer(nullptr);
  EXPECT_EQ(camera->Render(4, 4).GetPixel(1, 1), kBlue);
  // A size of zero gives an empty image instead of an error.
  EXPECT_TRUE(camera->Render(0, 4).empty());
}

}  // namespace
}  // namespace platform
