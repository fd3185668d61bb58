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

// The plate under a label's texts: its sprite (a named one is a rounded tile), size and colour.
struct LabelPlate {
  std::string sprite;
  platform::Vec2 size{};
  platform::Color color{};
};

// One of a label's texts: its centre as an offset from the label's place, its size, font size and colour.
struct LabelText {
  platform::Vec2 offset{};
  platform::Vec2 size{};
  int fontSize = 0;
  platform::Color color{};
};

struct ScoreLabelLook {
  // Centred on the label's place.
  LabelPlate plate;
  LabelText caption;
  LabelText number;
  // The texts'; the plate lies one under them.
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
