// The memory game played by keys alone: the focus starts on a deck's top-left card, the arrows walk the table
// and Enter turns the focused card, so a deck is solved and the next one dealt without a pointer.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/memory/memory_game_controller.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_focus.h"
#include "tests/minigames/memory/memory_table.h"

namespace {

using memory_test::MemoryTable;
using platform::Vec2;
using platform::testing::Harness;

class MemoryKeys : public ::testing::Test {
 protected:
  platform::UiFocus& focus() { return h.engine().System<platform::UiFocus>(); }
  int Focused() const {
    const platform::GameObject* go = h.engine().System<platform::UiFocus>().focused();
    const auto& cards = table.game().cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (go == &cards[i]->gameObject()) return static_cast<int>(i);
    }
    return -1;
  }
  Vec2 At(int card) const {
    return Vec2(platform::Camera::main(h.engine())
                    ->WorldToScreenPoint(
                        table.game().cards()[static_cast<std::size_t>(card)]->transform().position()));
  }
  // The card a reader starts at: the top row's leftmost (screen y runs up).
  int TopLeft() const {
    int best = 0;
    for (int i = 1; i < static_cast<int>(table.game().cards().size()); ++i) {
      const Vec2 p = At(i), b = At(best);
      if (p.y > b.y + 1 || (std::abs(p.y - b.y) <= 1 && p.x < b.x)) best = i;
    }
    return best;
  }
  // Walks the focus to `card` with the arrows, one card at a time.
  void SteerTo(int card) {
    for (int keys = 0; keys < 12 && Focused() != card; ++keys) {
      ASSERT_GE(Focused(), 0) << "the focus left the cards";
      const Vec2 d = At(card) - At(Focused());
      if (std::abs(d.x) >= std::abs(d.y)) {
        h.PressKey(d.x > 0 ? "right" : "left");
      } else {
        h.PressKey(d.y > 0 ? "up" : "down");
      }
    }
    ASSERT_EQ(Focused(), card) << "the arrows never reach card " << card;
  }
  void Turn(int card) {
    SteerTo(card);
    h.PressKey("return");
    h.Step();
    table.Settle();
  }

  Harness h;
  MemoryTable table{h};
};

TEST_F(MemoryKeys, TheArrowsAndEnterSolveADeckAndTheFocusWaitsOnTheNextDecksFirstCard) {
  MemoryGameController& game = *table.Open();
  h.PressKey("right");
  ASSERT_EQ(Focused(), TopLeft()) << "the first key shows the deck's top-left card";
  const auto [a, b] = table.Mismatch();
  Turn(a);
  EXPECT_TRUE(game.cards()[static_cast<std::size_t>(a)]->Selected);
  Turn(b);
  h.StepSeconds(1);
  EXPECT_EQ(game.step, game.maxstep - 1) << "a mismatch by keys costs its step";

  const CardProperties* first = game.cards()[0].get();
  while (game.cards()[0].get() == first && table.Match().first >= 0) {
    const auto [c, d] = table.Match();
    Turn(c);
    Turn(d);
    h.StepSeconds(0.3);
  }
  ASSERT_NE(game.cards()[0].get(), first) << "the deck is solved and the next one dealt";
  EXPECT_GT(game.score, 0);
  table.Settle();
  h.Step();
  const int topLeft = TopLeft();
  EXPECT_EQ(Focused(), topLeft);
  platform::UiRect ring;
  ASSERT_TRUE(focus().RingRect(ring));
  EXPECT_NEAR(ring.center().x, At(topLeft).x, 1);
  EXPECT_NEAR(ring.center().y, At(topLeft).y, 1);
}

}  // namespace
