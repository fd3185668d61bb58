// Room-to-room switches and the back key of the rooms.
#include "shell/house_doors.h"

#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "shell/mobile_ads_manager.h"

void HouseDoors::Update() {
  if (!platform::Input::Of(engine()).GetKeyDown("escape")) return;
  for (const Panel& panel : panels) {
    const platform::GameObject* shown = panel.shown.get();
    if (shown && shown->activeInHierarchy()) {
      // A copy: closing may change the list.
      const std::function<void()> close = panel.close;
      close();
      return;
    }
  }
  if (!BackScene.empty()) SwitchTo(BackScene);
}

void HouseDoors::GoToRoom(std::string sceneName) {
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  SwitchTo(sceneName);
}

void HouseDoors::SwitchTo(const std::string& sceneName) {
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) {
    engine().LoadScene(sceneName);
    return;
  }
  // The banner belongs to the living room and the hub only.
  ads->HideBannerAds();
  ads->ShowInterstitialAds(sceneName);
}

const platform::OperationTable* HouseDoors::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(HouseDoors, GoToRoom)};
  return &table;
}
