// The score, best and coin labels.
#include "minigames/shared/panels/score_labels.h"

#include <utility>

#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"

namespace scenes::minigame_panels {

// Builds one label around the point `at`: an optional plate one depth lower, an optional caption,
// and the number, which is made in every case because it is the label returned.
platform::UILabel& AddScoreLabel(platform::Scene& scene, platform::GameObject& parent,
                                 const ScoreLabelNames& names, std::string caption, platform::Vec2 at,
                                 const ScoreLabelLook& look) {
  if (!names.plate.empty()) {
    hub_widgets::Tile(scene, parent, names.plate, look.plate.sprite, at, look.plate.size, look.plate.color,
                      look.depth - 1);
  }
  if (!names.caption.empty()) {
    const LabelText& text = look.caption;
    hub_widgets::Caption(scene, parent, names.caption, std::move(caption), at + text.offset, text.size,
                         text.fontSize, text.color, look.depth);
  }
  // Each text adds its own offset to `at`: a label at (100, 300) with a number offset of (0, -20)
  // centres its number at (100, 280).
  const LabelText& number = look.number;
  return hub_widgets::Caption(scene, parent, names.number, "0", at + number.offset, number.size,
                              number.fontSize, number.color, look.depth);
}

}  // namespace scenes::minigame_panels
