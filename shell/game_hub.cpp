// The mini-game hub: game buttons, promoted-app links, the install-state chain and the way home.
#include "shell/game_hub.h"

#include <algorithm>

#include "pet/pet_touch_rules.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "shell/install_state_marker.h"
#include "shell/mobile_ads_manager.h"
#include "shell/one_app_promo.h"
#include "shell/scene_names.h"

namespace {
constexpr const char* kVideoPlacement = "video";
}  // namespace

void GameHub::Start() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance())
    ads->ShowBannerAds(platform::BannerAnchor::LowerCenter);
  engine().time.timeScale = 1;
}

// The back key acts on what is on top only: a game on its way keeps it, an open window closes.
void GameHub::Update() {
  if (!platform::Input::Of(engine()).GetKeyDown("escape")) return;
  const auto shown = [](const platform::Ref<platform::GameObject>& o) {
    return o.get() && o.get()->activeInHierarchy();
  };
  if (shown(LoadingPanel)) return;
  if (shown(PagerPanel)) {
    PagerPanel.get()->SetActive(false);
  } else if (OneAppPromo* offer = OneApp.get();
             offer && std::any_of(offer->MorePanel.begin(), offer->MorePanel.end(), shown)) {
    offer->CloseMore();
  } else {
    ExitGames();
  }
}

void GameHub::OnDestroy() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->HideBannerAds();
}

void GameHub::SelectGames(std::string number) {
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  // An unknown scene is the engine's logged error; the hub stays as it is, without the loading panel.
  if (!engine().LoadSceneAsync(number)) return;
  if (platform::GameObject* panel = LoadingPanel.get()) panel->SetActive(true);
}

void GameHub::OpenGameLink(std::string indexSet) {
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  int index = -1;
  if (!pet_rules::ParseDecimal(indexSet, index)) {
    platform::Log::Warning("UIGames.OpenGameLink: '" + indexSet + "' is not a decimal index");
    return;
  }
  if (index < 0 || index >= static_cast<int>(GamesList.size())) {
    platform::Log::Warning("UIGames.OpenGameLink: no link " + indexSet + " (there are " +
                           std::to_string(GamesList.size()) + ")");
    return;
  }
  linkCheck_.Ask(*this, GamesList[static_cast<std::size_t>(index)],
                 [this](const platform::PackageCheckResult& r) { OnPackageCheckResult(r); });
}

void GameHub::OnPackageCheckResult(const platform::PackageCheckResult& result) {
  // The answer names the package only for as long as this call: copy it before anything else can ask.
  const std::string package(result.package);
  platform::Services& services = engine().System<platform::Services>();
  if (result.installed) {
    services.native().StartApp(package);
  } else {
    services.urls().OpenURL(StoreLink(package));
  }
  linkCheck_.Unregister();
}

void GameHub::ExitGames() {
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  MobileAdsManager* ads = MobileAdsManager::Instance();
  const bool interstitialFirst = platform::Random::Range(0, 2) == 1;
  const bool interstitial = ads && ads->IsInterstitialReady();
  const bool video = ads && ads->isVideoAdReady2();
  if (interstitial && (interstitialFirst || !video)) {
    ads->ShowInterstitialAds(SceneNames::kGameScene);
  } else if (video) {
    ShowVideoThenHouse();
  } else {
    engine().LoadScene(SceneNames::kGameScene);
  }
}

void GameHub::ShowVideoThenHouse() {
  // Whatever the video's result, the house follows; the hub logs nothing of it.
  platform::Ref<GameHub> self(this);
  engine().System<platform::Services>().videoAds().Show(kVideoPlacement, [self](platform::ShowResult) {
    if (GameHub* hub = self.get()) hub->engine().LoadScene(SceneNames::kGameScene);
  });
}

void GameHub::SetDownloadState() {
  const int count = static_cast<int>(SetState.size());
  while (CurrentIndex < count) {
    InstallStateMarker* marker = SetState[static_cast<std::size_t>(CurrentIndex)].get();
    // Moved past before the check: its answer may come back inside SetInstallState and ask for the next.
    ++CurrentIndex;
    if (marker && marker->gameObject().activeInHierarchy()) {
      marker->SetInstallState();
      return;
    }
  }
}

const platform::OperationTable* GameHub::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(GameHub, SelectGames),
      PLATFORM_OP(GameHub, OpenGameLink),
      PLATFORM_OP(GameHub, ExitGames),
      PLATFORM_OP(GameHub, SetDownloadState),
  };
  return &table;
}
