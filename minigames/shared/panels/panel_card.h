// The card a mini-game's modal panels are drawn on (the start or pause panel, the result, a question, the
// offer to continue for a video): a veil over the screen that dims the game and keeps taps off it, the card,
// and the texts on it. Each game gives its own names, places and colours.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/core/scene.h"
#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/picture_symbol.h"
#include "shell/widgets/hub_widgets.h"

namespace scenes::minigame_panels {

// A caption on a panel: its object's name, its text, its centre from the panel's centre, its size, font size
// and colour.
struct PanelText {
  std::string name;
  std::string text;
  platform::Vec2 center{};
  platform::Vec2 size{};
  int fontSize = 0;
  platform::Color color = hub_widgets::kInk;
};

// The veil over the screen under a card; a card whose veil has no name leaves the game around it in view and
// open to taps.
struct PanelVeil {
  std::string name;
  platform::Color color{};
  // Off, the veil only dims: the game's own buttons under it still answer (the draw-line puzzle's do).
  bool takesTaps = true;
};

// The card itself: its name, its sprite (a named one is a rounded tile, an empty one a plain rectangle), its
// centre from the panel's centre, its size and colour, and the symbol drawn on it.
struct CardTile {
  std::string name;
  std::string sprite;
  platform::Vec2 center{};
  platform::Vec2 size{};
  platform::Color color{};
  platform::PictureSymbol symbol = platform::PictureSymbol::None;
};

struct PanelCard {
  PanelVeil veil;
  CardTile tile;
  // The veil lies one under the card, the texts one over it.
  int depth = 0;
};

// Lays `card` on `panel` (its veil first, when it has one), then `texts` over it in their order.
void AddPanelCard(platform::Scene& scene, platform::GameObject& panel, const PanelCard& card,
                  std::initializer_list<PanelText> texts);

}  // namespace scenes::minigame_panels
