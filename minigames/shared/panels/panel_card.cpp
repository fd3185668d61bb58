// The modal panels' card.
#include "minigames/shared/panels/panel_card.h"

#include "platform/ui/ui_widget.h"

namespace scenes::minigame_panels {

// Stacks a modal card in three layers: the optional veil at depth - 1, the tile at depth and the
// captions at depth + 1.
void AddPanelCard(platform::Scene& scene, platform::GameObject& panel, const PanelCard& card,
                  std::initializer_list<PanelText> texts) {
  if (!card.veil.name.empty()) {
    // Centred on the panel; a card at depth 10 puts the veil at 9 and the captions at 11.
    hub_widgets::Tile(scene, panel, card.veil.name, "", {0, 0}, {1280, 720}, card.veil.color, card.depth - 1)
        .raycastTarget = card.veil.takesTaps;
  }
  const CardTile& tile = card.tile;
  hub_widgets::Tile(scene, panel, tile.name, tile.sprite, tile.center, tile.size, tile.color, card.depth,
                    tile.symbol);
  for (const PanelText& text : texts) {
    hub_widgets::Caption(scene, panel, text.name, text.text, text.center, text.size, text.fontSize,
                         text.color, card.depth + 1);
  }
}

}  // namespace scenes::minigame_panels
