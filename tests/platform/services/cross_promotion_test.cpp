// The simulated cross-promotion window: opens only when loaded, and tells its listeners when it moves on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/services.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

TEST(SimulatedCrossPromotion, OpensOnlyWhenLoadedAndRaisesMoveOnOnlyWhileOpen) {
  testing::Harness h;
  SimulatedCrossPromotion& promo = h.engine().System<Services>().simulatedCrossPromo();
  int movedOn = 0;
  promo.windowMovedOn().Add([&] { ++movedOn; });

  promo.ShowWindow(0);
  EXPECT_FALSE(promo.isWindowOpen());
  EXPECT_FALSE(promo.SimulateMoveOn());
  EXPECT_EQ(Log::Count(LogLevel::Warning), 2u);

  promo.SetLoaded(true);
  promo.ShowWindow(5);
  EXPECT_TRUE(promo.isWindowOpen());
  EXPECT_TRUE(promo.SimulateMoveOn());
  EXPECT_TRUE(promo.SimulateMoveOn());
  promo.CloseWindow();
  EXPECT_FALSE(promo.SimulateMoveOn());
  EXPECT_EQ(movedOn, 2);
  EXPECT_EQ(promo.windowShows(), std::vector<int>{5});
}

}  // namespace
}  // namespace platform
