// The modal panels' card.
#include "minigames/shared/panels/panel_card.h"

#include "platform/ui/ui_widget.h"

namespace scenes::minigame_panels {

void AddPanelCard(platform::Scene& scene, platform::GameObject& panel, const PanelCard& card,
                  std::initializer_list<PanelText> texts) {
  if (!card.veil.empty()) {
    hub_widgets::Tile(scene, panel, card.veil, "", {0, 0}, {1280, 720}, card.veilColor, card.depth - 1)
        .raycastTarget = true;
  }
  hub_widgets::Tile(scene, panel, card.name, card.sprite, card.center, card.size, card.color, card.depth);
  for (const PanelText& text : texts) {
    hub_widgets::Caption(scene, panel, text.name, text.text, text.center, text.size, text.fontSize,
                         text.color, card.depth + 1);
  }
}

}  // namespace scenes::minigame_panels
