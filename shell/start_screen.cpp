// The start scene's first-run values, analytics start, interstitial request and delayed first level.
#include "shell/start_screen.h"

#include "platform/core/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "shell/analytics_start.h"
#include "shell/mobile_ads_manager.h"

void StartScreen::Awake() {
  platform::Engine& e = engine();
  platform::Prefs& prefs = platform::Prefs::Of(e);
  if (prefs.GetInt("StateDog_0", 0) == 0) {
    prefs.SetInt("StateDog_0", 2);
    prefs.SetInt("CurrentDog", 0);
  }
  StartAnalyticsOnce(e.System<platform::Services>().analytics(), _iosApiKey, _androidApiKey);
}

void StartScreen::Start() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) {
    if (!ads->IsInterstitialReady()) ads->InitInterstitalAds();
  }
  engine().application.targetFrameRate = 30;
  Invoke("WaitToLoadScene", kStartDelay);
}

void StartScreen::WaitToLoadScene() {
  // An unknown or empty name is the engine's logged error; the start scene stays.
  engine().LoadScene(FirstLevel);
}

const platform::OperationTable* StartScreen::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(StartScreen, WaitToLoadScene)};
  return &table;
}
