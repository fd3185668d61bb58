// Renderer data: blend-shape weights, shared and instanced materials, and world bounds.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Sets renderer data and reads it back without stepping a frame: blend-shape weights, materials
// shared by two renderers, and world bounds. Bad indices and unknown colour properties give a
// neutral value plus a logged error, so the tests check both the result and the log. For materials
// the order of calls matters: writes made before the first call to material() reach both
// renderers, later ones through it reach one.
TEST(BlendShapes, WeightsAreKeptPerIndexClampedAndOutOfRangeIsAnError) {
  Harness h;
  auto* face = h.engine().CreateGameObject("Face").AddComponent<SkinnedMeshRenderer>();
  face->SetBlendShapes({"smile", "blink_l", "blink_r", "frown", "sleep"});
  EXPECT_EQ(face->blendShapeCount(), 5);
  EXPECT_EQ(face->GetBlendShapeIndex("sleep"), 4);
  // An unknown name gives -1 without logging, as the error count of 0 further down confirms.
  EXPECT_EQ(face->GetBlendShapeIndex("missing"), -1);

  face->SetBlendShapeWeight(4, 100);
  face->SetBlendShapeWeight(1, 37.5f);
  // Weights run from 0 to 100. 140 is stored as 100 and -5 as 0, and neither counts as an error.
  face->SetBlendShapeWeight(2, 140);
  face->SetBlendShapeWeight(3, -5);
  EXPECT_EQ(face->GetBlendShapeWeight(4), 100);
  EXPECT_EQ(face->GetBlendShapeWeight(1), 37.5f);
  EXPECT_EQ(face->GetBlendShapeWeight(2), 100);
  EXPECT_EQ(face->GetBlendShapeWeight(3), 0);
  EXPECT_EQ(face->GetBlendShapeWeight(0), 0);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0u);

  // Valid indices are 0 to 4, so 5 is the first one past the end.
  for (int bad : {-1, 5, 99}) {
    face->SetBlendShapeWeight(bad, 50);
    EXPECT_EQ(face->GetBlendShapeWeight(bad), 0);
  }
  EXPECT_TRUE(h.Logged("SetBlendShapeWeight: blend shape index 5 is out of range (Face has 5 blend shapes)"));
  EXPECT_TRUE(
      h.Logged("GetBlendShapeWeight: blend shape index -1 is out of range (Face has 5 blend shapes)"));
  // Three bad indices, each used in one set and one get, make 6; repeated errors are not merged.
  EXPECT_EQ(Log::Count(LogLevel::Error), 6u);
}

TEST(Materials, SharedMaterialsAreSharedUntilMaterialMakesACopy) {
  Harness h;
  auto* a = h.engine().CreateGameObject("A").AddComponent<MeshRenderer>();
  auto* b = h.engine().CreateGameObject("B").AddComponent<MeshRenderer>();
  // A renderer has a usable white material before one is assigned.
  EXPECT_EQ(a->sharedMaterial().color(), Color::White());
  EXPECT_FALSE(a->sharedMaterial().HasProperty("_TintColor"));

  auto shared = std::make_shared<Material>("Particles/Additive");
  shared->SetColor("_TintColor", Color::Red());
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  b->sharedMaterial().SetColor("_TintColor", Color::Green());
  // Both renderers hold the same object, so a write through b is seen through a.
  EXPECT_EQ(a->sharedMaterial().GetColor("_TintColor"), Color::Green());

  a->material().SetColor("_TintColor", Color::Blue());  // a's own copy from now on
  EXPECT_EQ(b->sharedMaterial().GetColor("_TintColor"), Color::Green());
  // Once a has its own copy, sharedMaterial() on a returns that copy and no longer the one b
  // holds.
  EXPECT_EQ(a->sharedMaterial().GetColor("_TintColor"), Color::Blue());
  EXPECT_EQ(a->drawColor(), Color::Blue()) << "no _Color: the tint is what is drawn";

  EXPECT_EQ(a->material().GetColor("_Nope"), Color::Clear());
  EXPECT_TRUE(h.Logged("Material doesn't have a color property '_Nope'"));
  // This must reach the copy made earlier; a fresh copy on each material() call would lose the
  // write before the next line reads it.
  a->material().mainTextureOffset = Vec2(0.25f, 0);
  EXPECT_EQ(a->sharedMaterial().mainTextureOffset.x, 0.25f);
}

TEST(RendererBounds, FollowTheTransformAndTheTextAnchor) {
  Harness h;
  GameObject& go = h.engine().CreateGameObject("Pillar");
  go.transform().SetPosition(Vec3(1, 2, 3));
  go.transform().SetLocalScale(Vec3(1, 1.5f, 1));
  go.transform().SetEulerAngles(Vec3(0, 0, 90));  // lies along X
  auto* mesh = go.AddComponent<MeshRenderer>();
  mesh->shape = PrimitiveType::Cylinder;
  // Extents are half sizes. The cylinder's half height of 1 is scaled to 1.5 along its own y, and
  // the 90 degree turn about z lays that along x. The radius of 0.5 is left for y and z.
  const Bounds box = mesh->bounds();
  EXPECT_NEAR(box.center.x, 1, 1e-5f);
  EXPECT_NEAR(box.extents.x, 1.5f, 1e-5f);
  EXPECT_NEAR(box.extents.y, 0.5f, 1e-5f);
  EXPECT_NEAR(box.extents.z, 0.5f, 1e-5f);

  auto* text = h.engine().CreateGameObject("Label").AddComponent<TextMesh>();
  text->text = "12:30";
  text->anchor = TextAnchor::MiddleCenter;
  const Bounds t = text->bounds();
  EXPECT_NEAR(t.center.x, 0, 1e-5f);
  EXPECT_NEAR(t.center.y, 0, 1e-5f);
  // "12:30" has five characters, each kGlyphAspect wide at the default size.
  EXPECT_NEAR(t.size().x, 5 * TextMesh::kGlyphAspect, 1e-5f);
  text->anchor = TextAnchor::LowerLeft;
  // The bounds follow the new anchor without a step: the text's lower edge now sits at the
  // object's origin.
  EXPECT_NEAR(text->bounds().min().y, 0, 1e-5f);
}

}  // namespace
}  // namespace platform
