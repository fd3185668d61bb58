// A scripted run repeats exactly: its seed fixes every random draw, the memory game's shuffle of faces and
// pairs included (which play in the window takes from the system's strong randomness).
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "minigames/memory/card_properties.h"
#include "minigames/memory/memory_game_controller.h"
#include "platform/core/engine.h"
#include "platform/scenario/scenario_runner.h"

namespace platform {
namespace {

// The deal of the memory game the script leaves: its card back, its faces, then each card's pair.
std::vector<int> DealAfter(const std::string& script) {
  ScenarioRunner runner;
  std::ostringstream err;
  EXPECT_EQ(runner.Run(script, "seed.txt", err), 0) << err.str();
  // The runner's engine lives on until the runner goes.
  const auto* game = Engine::Current()->FindObjectOfType<MemoryGameController>();
  if (!game) return {};
  std::vector<int> deal{game->chosenCardsBack};
  deal.insert(deal.end(), game->chosenCardsFront.begin(), game->chosenCardsFront.end());
  for (const Ref<CardProperties>& card : game->cards()) deal.push_back(card ? card->Pair : -1);
  return deal;
}

TEST(ScenarioSeed, ASeedDealsTheMemoryGameTheSameWayEveryRun) {
  const std::string play = "scene GameMemory\nseconds 1\n";
  const std::vector<int> first = DealAfter("seed 7\n" + play);
  ASSERT_GT(first.size(), 4u);
  EXPECT_EQ(DealAfter("seed 7\n" + play), first);
  EXPECT_EQ(DealAfter(play), DealAfter("seed 1\n" + play)) << "a script without a seed line has seed 1";
  std::set<std::vector<int>> deals;
  for (const char* seed : {"1", "2", "3", "4", "5", "6"})
    deals.insert(DealAfter("seed " + std::string(seed) + "\n" + play));
  EXPECT_GT(deals.size(), 3u) << "other seeds deal otherwise";
}

}  // namespace
}  // namespace platform
