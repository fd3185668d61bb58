// The game's scene table and layer names.
#include "scenes/registry.h"

#include "house/bed_room.h"
#include "house/game_scene.h"
#include "house/house_menu_layout.h"
#include "house/kitchen_room.h"
#include "house/outdoor_scene.h"
#include "minigames/breakout/content/breakout_scene.h"
#include "minigames/drawline/content/drawline_scenes.h"
#include "minigames/hop/content/hop_scene.h"
#include "minigames/jumper/content/jump_scene.h"
#include "minigames/memory/content/memory_scene.h"
#include "minigames/quiz/content/quiz_scene.h"
#include "minigames/veer/content/veer_scene.h"
#include "platform/core/layers.h"
#include "scenes/demo_scene.h"
#include "scenes/hub_scene.h"
#include "scenes/player_store_scene.h"
#include "scenes/shell_scenes.h"
#include "shell/scene_names.h"

namespace scenes {

void RegisterGameScenes(platform::SceneRegistry& registry) {
  platform::Layers::Define(8, "PlayerAni");
  platform::Layers::Define(9, "MoveLand");
  platform::Layers::Define(10, "Item");
  platform::Layers::Define(11, "ItemGame");
  platform::Layers::Define(12, "Player");
  platform::Layers::Define(kHopBlockLayer, "HopBlock");
  registry.Register(kDemoSceneName, BuildDemoScene);
  registry.Register(kGameSceneName, BuildGameScene);
  registry.Register(SceneNames::kKitchenRoom, BuildKitchenRoom);
  registry.Register(SceneNames::kBedRoom, BuildBedRoom);
  registry.Register(SceneNames::kOutDoor, BuildOutDoorScene);
  registry.Register(SceneNames::kPlayerStore, BuildPlayerStoreScene);
  registry.Register(SceneNames::kGameHop, [](platform::Scene& scene) { BuildHopScene(scene); });
  registry.Register(SceneNames::kGameHopRace,
                    [](platform::Scene& scene) { BuildHopScene(scene, HopVariant::Victory); });
  registry.Register(SceneNames::kGameVeer, BuildVeerScene);
  LinkHouseMenu();
  RegisterShellScenes(registry);
  registry.Register(SceneNames::kGameMemory, BuildMemoryScene);
  drawline::RegisterScenes(registry);
  registry.Register(SceneNames::kGameBreakOut, BuildBreakOutScene);
  registry.Register(SceneNames::kGameJump, BuildJumpScene);
  registry.Register(SceneNames::kGameMath, BuildQuizScene);
  registry.Register(SceneNames::kGames, BuildHubScene);
}

}  // namespace scenes
