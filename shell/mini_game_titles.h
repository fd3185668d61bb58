// The seven mini-games as the hub shows them: scene name, title, icon and tile. The title is the game's one
// name: its own start screen and the promotion lists say the same.
#pragma once

#include <array>
#include <string_view>

#include "shell/scene_names.h"

namespace scenes {

struct MiniGameTitle {
  const char* scene;
  const char* title;
  // A symbol of the font drawn large on the game's button.
  const char* icon;
  const char* sprite;
};

inline constexpr std::array<MiniGameTitle, 7> kMiniGames{{
    {SceneNames::kGameMemory, "Memory Cards", "\u2660\u2665", "tile_memory"},
    {SceneNames::kGameDrawLineMenu, "Draw Line", "\u270E", "tile_drawline"},
    {SceneNames::kGameHop, "Lane Hop", "\u21C8", "tile_hop"},
    {SceneNames::kGameVeer, "Turning Path", "\u21B1", "tile_veer"},
    {SceneNames::kGameBreakOut, "Brick Breaker", "\u25A6", "tile_bricks"},
    {SceneNames::kGameJump, "Platform Jumper", "\u21D1", "tile_jumper"},
    {SceneNames::kGameMath, "Math Quiz", "\u00F7", "tile_math"},
}};

// The title of the game whose scene is `scene`; empty for any other scene.
constexpr const char* MiniGameTitleOf(std::string_view scene) {
  for (const MiniGameTitle& game : kMiniGames) {
    if (scene == game.scene) return game.title;
  }
  return "";
}

}  // namespace scenes
