// A memory game on the table for tests: deals, finds the cards' screen points and plays attempts by tapping.
#pragma once

#include <utility>

#include "minigames/memory/card_properties.h"
#include "minigames/memory/memory_game_controller.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"

namespace memory_test {

class MemoryTable {
 public:
  explicit MemoryTable(platform::testing::Harness& h) : h_(h) {}

  MemoryGameController* Open() {
    if (!h_.LoadScene(SceneNames::kGameMemory)) return nullptr;
    game_ = h_.FindObjectOfType<MemoryGameController>();
    if (game_) Settle();
    return game_;
  }
  MemoryGameController& game() const { return *game_; }

  // Runs until no deal and no flip is going on.
  void Settle() {
    for (int i = 0; i < 600 && (game_->isDealing || game_->isUncovering); ++i) h_.Step();
  }
  void Tap(int card) {
    const platform::Camera* camera = platform::Camera::main(h_.engine());
    h_.Tap(platform::Vec2(
        camera->WorldToScreenPoint(game_->cards()[static_cast<std::size_t>(card)]->transform().position())));
  }
  // Two cards of the same pair (first) or of different pairs (second), among those not yet solved.
  std::pair<int, int> Match() const { return Find(true); }
  std::pair<int, int> Mismatch() const { return Find(false); }

  void Attempt(std::pair<int, int> cards) {
    Tap(cards.first);
    Settle();
    Tap(cards.second);
    Settle();
    // A mismatch's cards may still be turning back once input is open again.
    h_.StepSeconds(0.3);
  }
  // Plays matching attempts until this deck is solved (a new one is dealt at once).
  void SolveDeck() {
    const CardProperties* dealt = game_->cards()[0].get();
    for (int tries = 0; tries < 8 && game_->cards()[0].get() == dealt && Match().first >= 0; ++tries) {
      Attempt(Match());
    }
  }

 private:
  std::pair<int, int> Find(bool same) const {
    const auto& cards = game_->cards();
    for (std::size_t a = 0; a < cards.size(); ++a) {
      for (std::size_t b = a + 1; b < cards.size(); ++b) {
        if (cards[a]->Solved || cards[b]->Solved) continue;
        if ((cards[a]->Pair == cards[b]->Pair) == same) return {static_cast<int>(a), static_cast<int>(b)};
      }
    }
    return {-1, -1};
  }

  platform::testing::Harness& h_;
  MemoryGameController* game_ = nullptr;
};

}  // namespace memory_test
