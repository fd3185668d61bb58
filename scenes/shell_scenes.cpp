// Registration of the shell's scenes, and the pet's link to the ad facade.
#include "scenes/shell_scenes.h"

#include "pet/pet_links.h"
#include "platform/core/scene_registry.h"
#include "shell/mobile_ads_manager.h"
#include "shell/scene_names.h"

namespace scenes {

void RegisterShellScenes(platform::SceneRegistry& registry) {
  registry.Register(SceneNames::kLogo, BuildLogoScene);
  registry.Register(SceneNames::kMain, BuildMainScene);
  registry.Register(SceneNames::kLoadingScreen, BuildLoadingScene);
  registry.Register(SceneNames::kWalkScene, BuildWalkScene);
  registry.Register(SceneNames::kWalkLoading, BuildWalkLoadingScene);
  registry.Register(SceneNames::kAdsTest, BuildAdsTestScene);
  // The pet's ad pacing asks the facade; after the facade is gone (quitting) no video counts as ready.
  PetLinks::isVideoAdReady2 = [] {
    MobileAdsManager* ads = MobileAdsManager::Instance();
    return ads && ads->isVideoAdReady2();
  };
}

}  // namespace scenes
