// Seeded randomness (ranges, determinism), the replaceable strong byte source, and process-wide resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/core/random.h"
#include "platform/core/reset_registry.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Checks seeded draws, the separate strong byte source and the hooks that reset globals. Seeded
// results must repeat exactly, while strong bytes can only be shown to differ. The random state,
// the byte source and the reset variable are shared by the whole process, so the tests seed or
// restore what they rely on.
TEST(Random, IntRangesExcludeTheMaximumAndFloatRangesIncludeBothEnds) {
  Random::InitState(7);
  std::set<int> ints;
  // They start at opposite ends so that the first draw replaces both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    ints.insert(Random::Range(2, 5));
    float v = Random::value();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(Random::Range(9, 3), 9);
}

TEST(Random, TheSameSeedGivesTheSameDrawsInEveryNewEngine) {
  // Each call builds a new harness, whose seed option fixes the draws that follow.
  auto draws = [](std::uint32_t seed) {
    testing::Harness h(testing::HarnessOptions{.seed = seed});
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0, 1000));
    return out;
  };
  EXPECT_EQ(draws(11), draws(11));
  EXPECT_NE(draws(11), draws(12));
}

TEST(SecureRandom, TestsCanReplaceTheSourceAndTheDefaultIsRestored) {
  std::array<std::byte, 16> bytes{};
  SecureRandom::SetSource([](std::span<std::byte> out) {
    for (auto& b : out) b = std::byte{0x5a};
  });
  SecureRandom::Fill(bytes);
  EXPECT_EQ(bytes[15], std::byte{0x5a});
  // Puts the default back, so the fills below no longer get 0x5a bytes.
  SecureRandom::SetSource(nullptr);
  std::array<std::byte, 16> a{}, b{};
  SecureRandom::Fill(a);
  SecureRandom::Fill(b);
  EXPECT_NE(a, b);
  // The system gives at most 256 bytes at a time; a longer fill is random to its end.
  std::array<std::byte, 600> longer{};
  SecureRandom::Fill(longer);
  // At 256 bytes a time, 600 bytes take pieces of 256, 256 and 88; this looks at the last piece,
  // which began as zeros.
  EXPECT_TRUE(std::any_of(longer.begin() + 512, longer.end(), [](std::byte x) { return x != std::byte{0}; }));
}

int g_processWide = 0;
// Registers itself during static initialization; constructing a harness then runs the hook.
const ResetHook kResetProcessWide([] { g_processWide = 0; });

TEST(ResetRegistry, EveryHarnessStartsAsANewProcess) {
  g_processWide = 42;
  testing::Harness h;
  EXPECT_EQ(g_processWide, 0);
}

}  // namespace
}  // namespace platform
