// The game's scene table and layer names.
#include "scenes/registry.h"

#include "house/bed_room.h"
#include "house/desktop_pet_scene.h"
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
#include "pet/pet_strength.h"
#include "pet/strength_clock.h"
#include "platform/core/layers.h"
#include "scenes/demo_scene.h"
#include "scenes/hub_scene.h"
#include "scenes/player_store_scene.h"
#include "scenes/shell_scenes.h"
#include "shell/scene_names.h"

namespace scenes {
namespace {

// A mini-game's scene, which costs the pet a round's strength each time it is built: entered from the hub,
// restarted or on to the next level.
platform::SceneRegistry::Builder Round(void (*build)(platform::Scene&)) {
  // The pointer is captured by value because the returned builder outlives this call.
  return [build](platform::Scene& scene) {
    // Paid before `build` runs, so a builder that reads the strength sees it with this round
    // already taken off.
    pet_strength::Change(-pet_strength::kRoundCost);
    build(scene);
  };
}

}  // namespace

// Each name registered here also counts elsewhere: GameSettingsKeys walks the registry and adds
// "<name>_HighScore" for it, and AdsTest::Clear deletes those keys. Renaming a scene therefore
// changes which key is cleared.
void RegisterGameScenes(platform::SceneRegistry& registry) {
  platform::Layers::Define(8, "PlayerAni");
  platform::Layers::Define(9, "MoveLand");
  platform::Layers::Define(10, "Item");
  platform::Layers::Define(11, "ItemGame");
  platform::Layers::Define(12, "Player");
  platform::Layers::Define(kHopBlockLayer, "HopBlock");
  // Builders passed bare, like these and the hub at the end, skip the round's charge; only those
  // wrapped in Round take strength.
  registry.Register(kDemoSceneName, BuildDemoScene);
  registry.Register(kGameSceneName, BuildGameScene);
  registry.Register(SceneNames::kKitchenRoom, BuildKitchenRoom);
  registry.Register(SceneNames::kBedRoom, BuildBedRoom);
  registry.Register(SceneNames::kOutDoor, BuildOutDoorScene);
  registry.Register(SceneNames::kDesktopPet, BuildDesktopPetScene);
  registry.Register(SceneNames::kPlayerStore, BuildPlayerStoreScene);
  // Round takes a plain function pointer, and BuildHopScene is called here with one argument and
  // below with two, so a lambda fixes the arguments. It must stay captureless, or it no longer
  // converts to that pointer.
  registry.Register(SceneNames::kGameHop, Round([](platform::Scene& scene) { BuildHopScene(scene); }));
  // The same builder under a second scene name; the race costs a round of its own.
  registry.Register(SceneNames::kGameHopRace,
                    Round([](platform::Scene& scene) { BuildHopScene(scene, HopVariant::Victory); }));
  registry.Register(SceneNames::kGameVeer, Round(BuildVeerScene));
  LinkHouseMenu();
  // Does more than add scenes: it also sets PetLinks::isVideoAdReady2.
  RegisterShellScenes(registry);
  registry.Register(SceneNames::kGameMemory, Round(BuildMemoryScene));
  drawline::RegisterScenes(registry);
  // The puzzle's menu is free; each level played is a round.
  registry.Register(SceneNames::kGameDrawLine, Round(drawline::BuildPlayScene));
  registry.Register(SceneNames::kGameBreakOut, Round(BuildBreakOutScene));
  registry.Register(SceneNames::kGameJump, Round(BuildJumpScene));
  registry.Register(SceneNames::kGameMath, Round(BuildQuizScene));
  registry.Register(SceneNames::kGames, BuildHubScene);
}

}  // namespace scenes
