// The seven mini-games as the hub shows them: scene name, title, icon and tile. The title is the game's one
// name: its own start screen and the promotion lists say the same.
#pragma once

#include <array>
#include <string_view>

#include "platform/render/picture_symbol.h"
#include "shell/scene_names.h"

namespace scenes {

struct MiniGameTitle {
  const char* scene;
  const char* title;
  // Drawn above the title on the game's button.
  platform::PictureSymbol symbol;
  const char* sprite;
};

inline constexpr std::array<MiniGameTitle, 7> kMiniGames{{
    {SceneNames::kGameMemory, "Memory Cards", platform::PictureSymbol::Cards, "tile_memory"},
    {SceneNames::kGameDrawLineMenu, "Draw Line", platform::PictureSymbol::Lines, "tile_drawline"},
    {SceneNames::kGameHop, "Lane Hop", platform::PictureSymbol::Hop, "tile_hop"},
    {SceneNames::kGameVeer, "Turning Path", platform::PictureSymbol::Turn, "tile_veer"},
    {SceneNames::kGameBreakOut, "Brick Breaker", platform::PictureSymbol::Bricks, "tile_bricks"},
    {SceneNames::kGameJump, "Platform Jumper", platform::PictureSymbol::Jumper, "tile_jumper"},
    {SceneNames::kGameMath, "Math Quiz", platform::PictureSymbol::Quiz, "tile_math"},
}};

// The title of the game whose scene is `scene`; empty for any other scene.
constexpr const char* MiniGameTitleOf(std::string_view scene) {
  for (const MiniGameTitle& game : kMiniGames) {
    if (scene == game.scene) return game.title;
  }
  return "";
}

}  // namespace scenes
