// The turning-path runner's scene "GameVeer": a toy road across a meadow, laid in front of a toy car that
// turns at each corner on a tap, with pickups on the road and trees, bushes and houses beside it, a garage of
// vehicles on the start screen, and the panels of the game, the result, the exit question and the video
// offer.
#pragma once

#include "platform/core/prefab.h"
#include "platform/core/scene.h"

class VeerGameController;

namespace scenes {

void BuildVeerScene(platform::Scene& scene);

namespace veer_scene {

// Units: the road tiles' size, and the number of straight tiles the scene starts with (some four seconds of
// driving before the first corner).
inline constexpr int kTileSize = 2;
inline constexpr int kStartTiles = 8;
// The garage's money a gem on the road adds: a few runs buy the next vehicle.
inline constexpr int kGemMoney = 25;

// The road templates: a straight tile and a corner, each with the verges that crash a vehicle leaving it.
platform::Prefab StraightRoad();
platform::Prefab CornerRoad();
// Fills a straight tile on an existing object (the start of the road).
void BuildStraightRoad(platform::GameObject& root);
// The pickups with their weights, the roadside decorations, the crash effect.
void AddItems(VeerGameController& controller);
void AddDecorations(VeerGameController& controller);
platform::Prefab CrashEffect();

// The panels, wired into `controller`; the shop's garage drives the chosen vehicle.
void AddPanels(platform::Scene& scene, VeerGameController& controller,
               platform::GameObject& controllerObject);

}  // namespace veer_scene
}  // namespace scenes
