// A question over a mini-game with two answers side by side, each calling an operation of the game's
// controller: "Leave the game?", or the offer to continue for a video (video_offer.h).
#pragma once

#include <initializer_list>
#include <string>

#include "minigames/shared/panels/panel_card.h"

namespace scenes::minigame_panels {

// A button's name, sprite, caption and colour, and the operation it calls.
struct Answer {
  std::string name;
  std::string sprite;
  std::string caption;
  platform::Color color = platform::Color::White();
  std::string operation;
};

struct Answers {
  Answer left;
  Answer right;
  // The left answer's centre; the right one stands mirrored across the card's middle.
  platform::Vec2 at{};
  platform::Vec2 size{};
  int depth = 0;
};

// Lays `card` with `texts` on `panel` and the answers under them, calling their operations on `target`.
void AddQuestion(platform::Scene& scene, platform::GameObject& panel, platform::GameObject& target,
                 const PanelCard& card, std::initializer_list<PanelText> texts, const Answers& answers);

}  // namespace scenes::minigame_panels
