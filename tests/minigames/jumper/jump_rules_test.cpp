// The platform jumper's rules without a scene.
#include "minigames/jumper/jump_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace GameJump;

TEST(JumpRules, FasterRowsSpawnMoreOften) {
  struct Case {
    float speed, interval;
  } cases[] = {{4, 1.3f}, {6, 0.95f}, {5, 1.125f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(jump_rules::SpawnInterval(c.speed, 4, 6, 1.3f, 0.95f), c.interval, 1e-5f) << c.speed;
  }
  // One speed for every row: the slowest row's interval.
  EXPECT_FLOAT_EQ(jump_rules::SpawnInterval(5, 5, 5, 1.3f, 0.95f), 1.3f);
}

TEST(JumpRules, LandingsScoreByPlatformType) {
  EXPECT_EQ(jump_rules::LandingScore(PlatformType::One), 1);
  EXPECT_EQ(jump_rules::LandingScore(PlatformType::Two), 2);
  EXPECT_EQ(jump_rules::LandingScore(PlatformType::Three), 3);
}

}  // namespace
