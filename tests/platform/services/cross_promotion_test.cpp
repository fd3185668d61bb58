// The simulated cross-promotion window: loads by itself unless held back, opens only when loaded, moves on
// from app to app and closes after the last, telling its listeners each time it moves on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/services.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Works the simulated window in two ways: by hand, through SetLoaded, ShowWindow, SimulateMoveOn
// and CloseWindow, and by the clock, by stepping the harness. A listener on windowMovedOn counts
// the moves in both. Loading has to come before showing, and moving on needs an open window.
TEST(SimulatedCrossPromotion, OpensOnlyWhenLoadedAndRaisesMoveOnOnlyWhileOpen) {
  testing::Harness h;
  SimulatedCrossPromotion& promo = h.engine().System<Services>().simulatedCrossPromo();
  int movedOn = 0;
  promo.windowMovedOn().Add([&] { ++movedOn; });

  promo.ShowWindow(0);
  EXPECT_FALSE(promo.isWindowOpen());
  EXPECT_FALSE(promo.SimulateMoveOn());
  // The refused show and the refused move left two warnings between them.
  EXPECT_EQ(Log::Count(LogLevel::Warning), 2u);

  promo.SetLoaded(true);
  promo.ShowWindow(5);
  EXPECT_TRUE(promo.isWindowOpen());
  EXPECT_TRUE(promo.SimulateMoveOn());
  EXPECT_TRUE(promo.SimulateMoveOn());
  promo.CloseWindow();
  EXPECT_FALSE(promo.SimulateMoveOn());
  EXPECT_EQ(movedOn, 2);
  // The refused ShowWindow(0) is not recorded, only the one that opened.
  EXPECT_EQ(promo.windowShows(), std::vector<int>{5});
}

TEST(SimulatedCrossPromotion, LoadsByItselfUnlessHeldBackAndItsWindowClosesAfterItsLastApp) {
  for (const bool heldBack : {false, true}) {
    SCOPED_TRACE(heldBack ? "held back" : "left to itself");
    testing::Harness h;
    SimulatedCrossPromotion& promo = h.engine().System<Services>().simulatedCrossPromo();
    // Nothing is loaded yet, but the call still matters: it stops the load that would otherwise
    // come by itself.
    if (heldBack) promo.SetLoaded(false);
    EXPECT_FALSE(promo.isLoaded());
    h.StepSeconds(promo.loadSeconds + 0.1);
    EXPECT_EQ(promo.isLoaded(), !heldBack);
  }
  testing::Harness h;
  SimulatedCrossPromotion& promo = h.engine().System<Services>().simulatedCrossPromo();
  int movedOn = 0;
  promo.windowMovedOn().Add([&] { ++movedOn; });
  promo.SetLoaded(true);
  promo.ShowWindow(0);
  EXPECT_NEAR(promo.windowLeft(), promo.appSeconds * static_cast<float>(promo.appCount), 1e-4f);
  h.StepSeconds(promo.appSeconds + 0.05);
  EXPECT_EQ(movedOn, 1);
  EXPECT_TRUE(promo.isWindowOpen());
  // With the step above this adds up to the whole run plus 0.05 s. Leaving the last app counts as
  // a move too: three apps would give three moves, the third as the window closes.
  h.StepSeconds(promo.appSeconds * static_cast<float>(promo.appCount - 1));
  EXPECT_EQ(movedOn, promo.appCount);
  EXPECT_FALSE(promo.isWindowOpen()) << "closed after its last app";
}

}  // namespace
}  // namespace platform
