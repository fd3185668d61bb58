// Transform hierarchy: world and local poses, re-parenting, translation spaces, LookAt.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Sets poses on a small hierarchy and compares what Transform reports with vectors worked out by
// hand or matrices rebuilt from the local poses. ExpectNear allows 1e-4 per component, which
// leaves room for float error in rotations. The fixture gives each case a Child under a Parent,
// and cases that need a deeper tree or a second root add their own objects.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  // Must stay declared first: members are initialised in order, and the two references below are
  // made from this harness's engine.
  Harness h;
  Transform& parent = h.engine().CreateGameObject("Parent").transform();
  Transform& child = h.engine().CreateGameObject("Child", &parent).transform();
};

TEST_F(TransformTest, ChildWorldPoseFollowsParentPositionRotationAndScale) {
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  child.SetLocalPosition({0, 0, 1});
  // The local offset (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by 90 degrees about y to (2, 0,
  // 0), then moved by the parent's 10 to x = 12.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.eulerAngles(), {0, 90, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  child.SetPosition({10, 4, 0});
  // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), the turn about y leaves it
  // alone, and dividing by the scale of 2 gives y = 2.
  ExpectNear(child.localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, TheWorldMatrixIsTranslationTimesRotationTimesScaleDownTheHierarchy) {
  struct Pose {
    Vec3 position, euler, scale;
  };
  // Besides the identity and an uneven scale, the set has a mirrored axis (-1) and a flattened one
  // (0). A scale of 0 has no inverse, so the world matrix can't depend on dividing by it. Each
  // pose is tried on the parent with each on the child, 16 pairs in all.
  const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                        {{10, -2, 3.5f}, {30, 45, 60}, {2, 0.5f, 3}},
                        {{-1, 4, 0.25f}, {0, 180, 0}, {-1, 1, 1}},
                        {{0.1f, -0.2f, 0.3f}, {89, 10, -170}, {1, 0, 2}}};
  auto product = [](const Transform& t) {
    return glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1.0f), t.localScale());
  };
  for (const Pose& up : poses) {
    for (const Pose& down : poses) {
      for (auto [t, pose] : {std::pair{&parent, up}, std::pair{&child, down}}) {
        t->SetLocalPosition(pose.position);
        t->SetLocalEulerAngles(pose.euler);
        t->SetLocalScale(pose.scale);
      }
      // Compared with ==, not within a tolerance: an equivalent formula that rounds differently
      // would fail here.
      EXPECT_TRUE(parent.localToWorldMatrix() == product(parent));
      EXPECT_TRUE(child.localToWorldMatrix() == product(parent) * product(child));
    }
  }
}

// World poses are cached: every edit at any level, made after the poses were read, must show in every
// pose read below it.
TEST_F(TransformTest, ACachedWorldPoseFollowsEveryEditAboveIt) {
  Transform& grandchild = h.engine().CreateGameObject("Grandchild", &child).transform();
  Transform& other = h.engine().CreateGameObject("Other").transform();
  other.SetLocalPosition({0, 7, 0});
  auto local = [](const Transform& t) {
    return glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1.0f), t.localScale());
  };
  // Rebuilds each world pose from local values alone, walking up the parents, so a stale cached
  // pose can't hide in the expected value.
  auto expectFresh = [&](const char* edit) {
    SCOPED_TRACE(edit);
    for (const Transform* t : {&parent, &child, &grandchild}) {
      Mat4 world = local(*t);
      // Each ancestor is multiplied on the left, because a point passes through the nearest
      // transform first.
      for (const Transform* up = t->parent(); up; up = up->parent()) world = local(*up) * world;
      // Reading all three transforms also fills their caches, so the next edit is made on poses
      // that were already read.
      const Mat4 cached = t->localToWorldMatrix();
      for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(cached[c][r], world[c][r], 1e-4f) << t->gameObject().name;
      }
      // glm stores matrices by column, and column 3 holds the translation.
      ExpectNear(t->position(), Vec3(world[3]));
      Vec3 scale = t->localScale();
      // The expected scale is the plain product of the local scales, component by component.
      // Rotations between the levels play no part in it.
      for (const Transform* up = t->parent(); up; up = up->parent()) scale *= up->localScale();
      ExpectNear(t->lossyScale(), scale);
    }
  };
  // The edits build on each other, so their order matters: moving Other tests the child's pose
  // only while the child hangs below it, between the two re-parenting steps.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"parent moved",
       [&] {
         parent.SetLocalPosition({3, 0, 0});
       }},
      {"parent turned",
       [&] {
         parent.SetLocalEulerAngles({0, 90, 0});
       }},
      {"parent scaled",
       [&] {
         parent.SetLocalScale({2, 1, 2});
       }},
      {"child placed in the world",
       [&] {
         child.SetPosition({1, 2, 3});
       }},
      {"child turned in the world",
       [&] {
         child.SetRotation(QuatFromEuler({0, 0, 45}));
       }},
      {"child rotated in itself",
       [&] {
         child.Rotate({10, 0, 0});
       }},
      {"child translated",
       [&] {
         child.Translate({0, 1, 0}, Space::World);
       }},
      {"grandchild moved",
       [&] {
         grandchild.SetLocalPosition({0, 0, 2});
       }},
      {"child moved to another parent", [&] { child.SetParent(&other); }},
      {"new parent moved",
       [&] {
         other.SetLocalPosition({-4, 0, 1});
       }},
      {"child back, local pose kept", [&] { child.SetParent(&parent, false); }},
      {"parent turned again",
       [&] {
         parent.SetLocalRotation(QuatFromEuler({30, 0, 0}));
       }},
  };
  // Reads the poses once before the first edit; otherwise that edit would find nothing cached.
  expectFresh("start");
  for (const auto& [name, edit] : edits) {
    edit();
    expectFresh(name);
  }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  parent.SetPosition({5, 0, 0});
  Transform& other = h.engine().CreateGameObject("Other").transform();
  child.SetLocalPosition({1, 0, 0});
  // Keeps the world pose by default: 5 + 1 = 6 becomes the local x under Other, which has not been
  // moved. Going back with false keeps that local 6, so the world x becomes 5 + 6 = 11.
  child.SetParent(&other);
  ExpectNear(child.position(), {6, 0, 0});
  child.SetParent(&parent, false);
  ExpectNear(child.position(), {11, 0, 0});
  EXPECT_EQ(parent.childCount(), 1);
  EXPECT_EQ(other.childCount(), 0);
  // The child is back under this parent, so the call would close a loop. It must change nothing
  // but the log.
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr) << "a cycle is refused";
  EXPECT_TRUE(h.Logged("Transform.SetParent: 'Parent' cannot become a child of its own descendant"));
}

TEST_F(TransformTest, TranslateInSelfAndWorldSpace) {
  parent.SetEulerAngles({0, 90, 0});
  // Self is the default space: the object's own z axis points along world x after the 90 degree
  // turn. The World call below ignores the turn and adds to z.
  parent.Translate({0, 0, 1});
  ExpectNear(parent.position(), {1, 0, 0});
  parent.Translate({0, 0, 1}, Space::World);
  ExpectNear(parent.position(), {1, 0, 1});
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
  parent.SetPosition({0, 0, 0});
  parent.LookAt(Vec3(5, 0, 0));
  ExpectNear(parent.forward(), {1, 0, 0});
  parent.LookAt(Vec3(0, 0, -3));
  ExpectNear(parent.forward(), {0, 0, -1});
  // Turning from +x round to -z must not roll the object: its up axis stays world up.
  ExpectNear(parent.up(), {0, 1, 0});
}

TEST_F(TransformTest, FindWalksChildPathsIncludingInactive) {
  Transform& grand = h.engine().CreateGameObject("Grand", &child).transform();
  grand.gameObject().SetActive(false);
  EXPECT_EQ(parent.Find("Child/Grand"), &grand);
  // A bare name matches direct children only, so the grandchild needs its full path.
  EXPECT_EQ(parent.Find("Grand"), nullptr);
  EXPECT_EQ(&grand.root(), &parent);
}

}  // namespace
}  // namespace platform
