// A seeded pile of bodies played from the start gives the same poses every time: in one run after another,
// and with a second world stepping beside it, so nothing the result depends on is shared between worlds or
// left over from an earlier one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/testing/harness.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform {
namespace {

using testing::Harness;

constexpr int kBodies = 36;
constexpr int kFrames = 150;  // five seconds: the pile falls, collides and mostly settles

// A walled floor and a seeded cloud of boxes, balls and capsules dropped into it, spinning.
class Pile {
 public:
  Pile() {
    Engine& e = h.engine();
    test::Box(e, "Floor", {0, -0.5f, 0}, {12, 1, 12});
    for (const Vec3 wall : {Vec3(6.5f, 2, 0), Vec3(-6.5f, 2, 0)}) test::Box(e, "Wall", wall, {1, 5, 12});
    for (const Vec3 wall : {Vec3(0, 2, 6.5f), Vec3(0, 2, -6.5f)}) test::Box(e, "Wall", wall, {12, 5, 1});
    Random::InitState(2027);
    for (int i = 0; i < kBodies; ++i) {
      const Vec3 at(Random::Range(-4.0f, 4.0f), Random::Range(1.0f, 12.0f), Random::Range(-4.0f, 4.0f));
      GameObject& go = test::Spawn(e, "Body", at, 0, [i](GameObject& body) {
        switch (i % 3) {
          case 0:
            body.AddComponent<BoxCollider>()->size = Vec3(Random::Range(0.4f, 1.2f));
            break;
          case 1:
            body.AddComponent<SphereCollider>()->radius = Random::Range(0.2f, 0.6f);
            break;
          default:
            body.AddComponent<CapsuleCollider>()->radius = Random::Range(0.15f, 0.4f);
            break;
        }
        body.AddComponent<Rigidbody>()->mass = Random::Range(0.5f, 3.0f);
      });
      go.transform().SetEulerAngles(Vec3(Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), 0));
      bodies.push_back(&go.transform());
    }
    h.Step(1);
    for (Transform* body : bodies) {
      body->gameObject().GetComponent<Rigidbody>()->SetAngularVelocity(
          Vec3(Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)));
    }
  }

  // Every body's position and rotation, bit for bit (FNV-1a).
  std::uint64_t PoseHash() const {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](float f) {
      // memcpy, not std::bit_cast: the web target's library has no bit_cast.
      std::uint32_t bits = 0;
      std::memcpy(&bits, &f, sizeof bits);
      hash ^= bits;
      hash *= 1099511628211ull;
    };
    for (const Transform* body : bodies) {
      const Vec3 p = body->position();
      const Quat q = body->rotation();
      for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
    }
    return hash;
  }

  Harness h;
  std::vector<Transform*> bodies;
};

// The hash after each frame.
std::vector<std::uint64_t> Play() {
  Pile pile;
  std::vector<std::uint64_t> hashes;
  for (int frame = 0; frame < kFrames; ++frame) {
    pile.h.Step(1);
    hashes.push_back(pile.PoseHash());
  }
  return hashes;
}

TEST(PhysicsDeterminism, ASeededPilePlayedTwiceFromTheStartEndsInTheSamePoses) {
  const std::vector<std::uint64_t> first = Play();
  const std::vector<std::uint64_t> second = Play();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t frame = 0; frame < first.size(); ++frame) ASSERT_EQ(first[frame], second[frame]) << frame;
  // The pile did move: a frozen world would compare equal too.
  EXPECT_NE(first.front(), first.back());
  RecordProperty("pose_hash", std::to_string(first.back()));
}

TEST(PhysicsDeterminism, TwoWorldsSteppedInTurnMatchOnePlayedAlone) {
  const std::vector<std::uint64_t> alone = Play();
  auto a = std::make_unique<Pile>();
  auto b = std::make_unique<Pile>();
  for (int frame = 0; frame < kFrames; ++frame) {
    a->h.Step(1);
    b->h.Step(1);
    ASSERT_EQ(a->PoseHash(), alone[static_cast<std::size_t>(frame)]) << frame;
    ASSERT_EQ(b->PoseHash(), alone[static_cast<std::size_t>(frame)]) << frame;
  }
}

}  // namespace
}  // namespace platform
