// The numbers a mini-game writes as it goes (the score, the best score, the coins), each with its caption
// and, on the game's HUD, a plate under both. The same labels line its result panel.
#pragma once

#include <string>

#include "platform/core/scene.h"
#include "platform/math/color.h"
#include "platform/math/types.h"

namespace platform {
class UILabel;
}

namespace scenes::minigame_panels {

struct ScoreLabelLook {
  // The plate, centred on the label's place and drawn one under its texts.
  std::string plateSprite;
  platform::Vec2 plateSize{};
  platform::Color plateColor{};
  // The caption's and the number's centres are offsets from the label's place.
  platform::Vec2 captionOffset{};
  platform::Vec2 captionSize{};
  int captionFont = 0;
  platform::Color captionColor{};
  platform::Vec2 numberOffset{};
  platform::Vec2 numberSize{};
  int numberFont = 0;
  platform::Color numberColor{};
  int depth = 0;
};

// The objects' names; an empty plate or caption name leaves that part out.
struct ScoreLabelNames {
  std::string plate;
  std::string caption;
  std::string number;
};

// The label of the number, showing "0" until the game writes it.
platform::UILabel& AddScoreLabel(platform::Scene& scene, platform::GameObject& parent,
                                 const ScoreLabelNames& names, std::string caption, platform::Vec2 at,
                                 const ScoreLabelLook& look);

}  // namespace scenes::minigame_panels
