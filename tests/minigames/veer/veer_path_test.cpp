// The path the runner lays: over many seeds every piece follows the one before by one tile, and no piece
// lies over an earlier one; items sit on their piece, decorations beside the road.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "tests/minigames/veer/veer_fixture.h"

namespace {

// The runner's path is laid for many random seeds and its geometry checked. LayPath builds a stage
// for one seed, lets the controller lay the road at Start and copies the positions out by template
// name, so nothing in the result refers to the stage once it is gone. The test then walks the
// pieces in order and compares their footprints with Overlap. This needs the scene to list its
// objects in the order they were laid.
struct Laid {
  std::vector<platform::Vec3> road, items, details;
};

Laid LayPath(std::uint32_t seed, int sections) {
  veer_test::Stage stage;
  // Seeded after the stage is built and just before Begin, so that the set-up cannot use up any of
  // the seed's numbers.
  platform::Random::InitState(seed);
  stage.game->precreateRoads = sections;
  stage.Begin(false);
  Laid laid;
  for (const auto& go : stage.h.engine().activeScene().objects()) {
    if (!go->activeSelf()) continue;
    const platform::Vec3 p = go->transform().position();
    if (go->name == "Straight(Clone)" || go->name == "Corner(Clone)") laid.road.push_back(p);
    if (go->name == "Item(Clone)") laid.items.push_back(p);
    if (go->name == "Detail(Clone)") laid.details.push_back(p);
  }
  return laid;
}

// Two squares of side `size` overlap when their centres are closer than that on both axes. The
// 1e-3 lets neighbours share an edge: with size 2, centres 2 apart pass and centres 1.9 apart
// overlap.
bool Overlap(platform::Vec3 a, platform::Vec3 b, float size) {
  return std::fabs(a.x - b.x) < size - 1e-3f && std::fabs(a.z - b.z) < size - 1e-3f;
}

TEST(VeerPath, NoPieceEverLiesOverAnEarlierOneOverManySeeds) {
  constexpr float kSize = 2;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(seed);
    const Laid laid = LayPath(seed, 60);
    // On an empty or very short path the checks below would pass without having tested anything.
    ASSERT_GE(laid.road.size(), 30u);
    platform::Vec3 previous{0, 0, 0};
    for (std::size_t i = 0; i < laid.road.size(); ++i) {
      // A step may only go one tile along +z or +x, so a gap, a diagonal or a turn back fails
      // here.
      const platform::Vec3 step = laid.road[i] - previous;
      ASSERT_TRUE(step == platform::Vec3(0, 0, kSize) || step == platform::Vec3(kSize, 0, 0))
          << "piece " << i;
      previous = laid.road[i];
      for (std::size_t j = 0; j < i; ++j)
        ASSERT_FALSE(Overlap(laid.road[i], laid.road[j], kSize)) << i << "/" << j;
    }
    for (const platform::Vec3& item : laid.items) {
      bool onRoad = false;
      // A tile reaches 1 unit from its centre, so 1.01 accepts an item up to the tile's very edge.
      for (const platform::Vec3& piece : laid.road) onRoad = onRoad || Overlap(item, piece, 1.01f);
      EXPECT_TRUE(onRoad);
    }
    for (const platform::Vec3& detail : laid.details) {
      // On at least one axis the centres must be about 1.5 apart, 1 for the tile's half and the
      // rest as room for the decoration.
      for (const platform::Vec3& piece : laid.road)
        ASSERT_FALSE(Overlap(detail, piece, 1.5f)) << "on the road";
    }
  }
}

}  // namespace
