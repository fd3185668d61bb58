// Room-to-room switches and the back key of the rooms.
#include "shell/house_doors.h"

#include <algorithm>

#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "shell/mobile_ads_manager.h"

void HouseDoors::Update() {
  const platform::Input& input = platform::Input::Of(engine());
  const bool back = input.GetKeyDown("escape");
  const int step = input.GetKeyDown("pagedown") ? 1 : input.GetKeyDown("pageup") ? -1 : 0;
  if (!back && step == 0) return;
  for (const Panel& panel : panels) {
    const platform::GameObject* shown = panel.shown.get();
    if (shown && shown->activeInHierarchy()) {
      // The room's own keys wait while a panel is open; the back key closes it. A copy: closing may change
      // the list.
      if (!back) return;
      const std::function<void()> close = panel.close;
      close();
      return;
    }
  }
  if (back) {
    if (!BackScene.empty()) SwitchTo(BackScene);
    return;
  }
  const auto here = std::find(Rooms.begin(), Rooms.end(), Room);
  if (here == Rooms.end()) return;
  const int count = static_cast<int>(Rooms.size());
  const int next = (static_cast<int>(here - Rooms.begin()) + step + count) % count;
  SwitchTo(Rooms[static_cast<std::size_t>(next)]);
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
