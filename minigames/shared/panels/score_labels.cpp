// The score, best and coin labels.
#include "minigames/shared/panels/score_labels.h"

#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"

namespace scenes::minigame_panels {

platform::UILabel& AddScoreLabel(platform::Scene& scene, platform::GameObject& parent,
                                 const ScoreLabelNames& names, std::string caption, platform::Vec2 at,
                                 const ScoreLabelLook& look) {
  if (!names.plate.empty()) {
    hub_widgets::Tile(scene, parent, names.plate, look.plateSprite, at, look.plateSize, look.plateColor,
                      look.depth - 1);
  }
  if (!names.caption.empty()) {
    hub_widgets::Caption(scene, parent, names.caption, std::move(caption), at + look.captionOffset,
                         look.captionSize, look.captionFont, look.captionColor, look.depth);
  }
  return hub_widgets::Caption(scene, parent, names.number, "0", at + look.numberOffset, look.numberSize,
                              look.numberFont, look.numberColor, look.depth);
}

}  // namespace scenes::minigame_panels
