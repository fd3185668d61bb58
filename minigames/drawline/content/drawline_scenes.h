// The draw-line puzzle's scenes: the menu (mission list and level table) and the play scene.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
#include "platform/math/color.h"

namespace scenes::drawline {

// SceneNames::kGameDrawLineMenu: the mission list, and the level table of the mission picked.
void BuildMenuScene(platform::Scene& scene);
void BuildPlayScene(platform::Scene& scene);
void RegisterScenes(platform::SceneRegistry& registry);

// The puzzle screens' colours: the night-blue background, light text and the buttons' cream.
inline const platform::Color kBackground{0.12f, 0.14f, 0.23f, 1};
inline const platform::Color kLight{0.93f, 0.95f, 1, 1};
inline const platform::Color kButton{1, 0.96f, 0.86f, 1};

// The four mission objects "Mission-1" ... "Mission-4" under `parent`, tagged "Mission", with their levels.
void AddMissionObjects(platform::Scene& scene, platform::GameObject& parent);
// The colour of mission `index` (0 to 3): its button and the dragging marker.
platform::Color MissionColor(int index);

}  // namespace scenes::drawline
