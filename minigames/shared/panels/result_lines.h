// The lines of a mini-game's result panel: the run's score, the coins it paid into the purse and the best
// score (those the game shows, in its order), each a caption with its number, laid from one place by one
// step.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "minigames/shared/panels/score_labels.h"

namespace scenes::minigame_panels {

struct ResultLine {
  // The objects' names and the caption's text.
  std::string caption;
  std::string number;
  std::string text;
  // This line's own look (a coins line in gold); null: the lines' look.
  const ScoreLabelLook* look = nullptr;
};

struct ResultLines {
  platform::Vec2 first{};
  platform::Vec2 step{};
  ScoreLabelLook look;
};

// The lines' numbers, in the lines' order.
std::vector<platform::UILabel*> AddResultLines(platform::Scene& scene, platform::GameObject& panel,
                                               const ResultLines& layout,
                                               std::initializer_list<ResultLine> lines);

}  // namespace scenes::minigame_panels
