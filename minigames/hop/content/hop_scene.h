// The lane-hopping game's scene "GameHop": lanes of grass, road, river and rail laid ahead of a plush hopper,
// its shop of characters, and the panels of the start screen, the game, game over and victory.
#pragma once

#include <vector>

#include "platform/core/prefab.h"
#include "platform/core/scene.h"

namespace GameHop {
class HopGameController;
}

namespace scenes {

enum class HopVariant {
  // Endless lanes until the lives run out (the hub's game).
  Endless,
  // The race: a set number of lanes, then the victory lane with its flag.
  Victory,
};

// The layer of the hopper's touch blocks (ground, trees, traffic, pickups, the death line). Blocks only ever
// react to the player, so the scene keeps them from meeting each other in the physics world.
inline constexpr int kHopBlockLayer = 13;

void BuildHopScene(platform::Scene& scene, HopVariant variant = HopVariant::Endless);

namespace hop_scene {

// The lane templates and their weights, the item templates and the victory lane.
void AddLanes(GameHop::HopGameController& controller);
void AddItems(GameHop::HopGameController& controller);
platform::Prefab VictoryLane();
// The player's death effects by death type: 0 knocked over (traffic, the death line), 1 fallen in the water.
std::vector<platform::Prefab> DeathEffects();
// A start pad of grass at `x` (the ground behind and under the first hop).
void StartPad(platform::Scene& scene, float x);

// The panels: the start screen (pause panel) with the shop and the way to the other variant, the game's
// HUD, game over and victory. They are wired into `controller`.
void AddPanels(platform::Scene& scene, GameHop::HopGameController& controller,
               platform::GameObject& controllerObject, HopVariant variant);

}  // namespace hop_scene
}  // namespace scenes
