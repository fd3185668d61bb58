// The seven mini-games as the hub shows them: scene name, title, icon and tile.
#pragma once

#include <array>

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

}  // namespace scenes
