// The card of a mini-game's modal panels: its veil keeps a tap off the game's buttons under it, a veil that
// only dims (the draw-line puzzle's) lets it through, and so does a card without a veil.
#include "minigames/shared/panels/panel_card.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "minigames/shared/minigame_pieces.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_button.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"

namespace {

using platform::Color;
using scenes::minigame_panels::PanelVeil;

// gameAnswers is the expected outcome: true when the tap should get through to the game's button.
struct VeilCase {
  const char* name;
  PanelVeil veil;
  bool gameAnswers;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages.
void PrintTo(const VeilCase& c, std::ostream* os) {
  *os << c.name;
}

class PanelCardVeil : public ::testing::TestWithParam<VeilCase> {};

// The button lies at x -500, well left of the 400 wide card in the middle, so the card's tile
// cannot be what stops the tap; only the veil can.
TEST_P(PanelCardVeil, DecidesWhetherATapBesideTheCardReachesTheGame) {
  platform::testing::Harness h;
  platform::Scene& scene = h.engine().activeScene();
  int clicks = 0;
  {
    platform::Engine::ConstructionScope building(h.engine());
    platform::GameObject& root = scenes::shell_ui::AddToolkitRoot(scene);
    scenes::hub_widgets::Button(scene, root, "GameButton", "", "Go", "", {-500, 0}, {120, 80}, Color::White(),
                                0, {})
        .onClick.push_back([&clicks] { ++clicks; });
    platform::GameObject& panel = scenes::minigame_pieces::FullScreenPanel(scene, root, "Panel", 10);
    scenes::minigame_panels::AddPanelCard(
        scene, panel,
        {.veil = GetParam().veil, .tile = {"Card", "", {0, 0}, {400, 300}, Color::White()}, .depth = 1},
        {{"Title", "Leave the game?", {0, 100}, {360, 60}, 40}});
  }
  h.Step(1);
  // True only says that the tap was made: it is asserted for the blocking veil too, where the
  // button must not answer. The click count decides.
  ASSERT_TRUE(h.TapWidget("GameButton"));
  h.Step(1);
  EXPECT_EQ(clicks, GetParam().gameAnswers ? 1 : 0);
}

// Veil and DimOnly have the same colour and opacity, so the difference in outcome comes from the
// last field alone. Left out, it means a veil that blocks.
INSTANTIATE_TEST_SUITE_P(Veils, PanelCardVeil,
                         ::testing::Values(VeilCase{"Veil", {"Veil", Color(0, 0, 0, 0.55f)}, false},
                                           VeilCase{"DimOnly", {"Dim", Color(0, 0, 0, 0.55f), false}, true},
                                           VeilCase{"None", {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
