// The game's scene table and layer names.
#include "scenes/registry.h"

#include "platform/core/layers.h"
#include "scenes/bed_room.h"
#include "scenes/breakout_scene.h"
#include "scenes/demo_scene.h"
#include "scenes/drawline/drawline_scenes.h"
#include "scenes/game_scene.h"
#include "scenes/hop_scene.h"
#include "scenes/house_menu.h"
#include "scenes/hub_scenes.h"
#include "scenes/jump_scene.h"
#include "scenes/kitchen_room.h"
#include "scenes/mini_game_scenes.h"
#include "scenes/outdoor_scene.h"
#include "scenes/player_store_scene.h"
#include "scenes/shell_scenes.h"
#include "scenes/veer_scene.h"
#include "shell/scene_names.h"

namespace scenes {

// Layers are named first, then scene names are paired with their builders. The names matter beyond
// this function: room_kit's Floor looks up "MoveLand" by name, so this must have run before a room
// with a floor is built.
void RegisterGameScenes(platform::SceneRegistry& registry) {
  platform::Layers::Define(8, "PlayerAni");
  platform::Layers::Define(9, "MoveLand");
  platform::Layers::Define(10, "Item");
  platform::Layers::Define(11, "ItemGame");
  platform::Layers::Define(12, "Player");
  // This number comes from a constant, unlike the literals above. It has to stay clear of 8 to 12,
  // or two names would claim the same layer.
  platform::Layers::Define(kHopBlockLayer, "HopBlock");
  registry.Register(kDemoSceneName, BuildDemoScene);
  registry.Register(kGameSceneName, BuildGameScene);
  registry.Register(SceneNames::kKitchenRoom, BuildKitchenRoom);
  registry.Register(SceneNames::kBedRoom, BuildBedRoom);
  registry.Register(SceneNames::kOutDoor, BuildOutDoorScene);
  registry.Register(SceneNames::kPlayerStore, BuildPlayerStoreScene);
  // The lambda gives the registry a callable that takes just the scene and drops whatever
  // BuildHopScene returns.
  registry.Register(SceneNames::kGameHop, [](platform::Scene& scene) { BuildHopScene(scene); });
  registry.Register(SceneNames::kGameVeer, BuildVeerScene);
  LinkHouseMenu();
  // This call and drawline::RegisterScenes below receive the registry itself, so the names listed
  // here need not be the whole table.
  RegisterShellScenes(registry);
  registry.Register(SceneNames::kGameMemory, BuildMemoryScene);
  drawline::RegisterScenes(registry);
  registry.Register(SceneNames::kGameBreakOut, BuildBreakOutScene);
  registry.Register(SceneNames::kGameJump, BuildJumpScene);
  registry.Register(SceneNames::kGameMath, BuildQuizScene);
  registry.Register(SceneNames::kGames, BuildHubScene);
}

}  // namespace scenes
