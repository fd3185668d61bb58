// The loading scene's background load, progress bar, start-up ad and closing fade.
#include "shell/loading_scene_manager.h"

#include <algorithm>

#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/services/services.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_fader.h"
#include "shell/mobile_ads_manager.h"
#include "shell/scene_names.h"

// Switches scenes behind a progress bar. LoadScene records the wanted name and opens the loading
// scene, whose Start launches the LoadAsynchronously coroutine. The coroutine and Update meet in
// _fillTarget: the coroutine sets where the bar should go, Update moves it there frame by frame,
// and the coroutine waits for the bar before it fades and lets the new scene activate. The
// start-up ad is asked for on the way, either at once or through a listener that waits for one to
// load.
std::string LoadingSceneManager::LoadingScreenSceneName = SceneNames::kLoadingScreen;
std::string LoadingSceneManager::_sceneToLoad = SceneNames::kGameScene;

namespace {

const platform::ResetHook kReset([] {
  LoadingSceneManager::LoadingScreenSceneName = SceneNames::kLoadingScreen;
  LoadingSceneManager::_sceneToLoad = SceneNames::kGameScene;
});

// Below this the load is still reading; at it the engine holds the load until activation is allowed.
constexpr float kLoadedProgress = 0.9f;
// The start-up ad is asked for once the bar aims this far.
constexpr float kAdsProgress = 0.2f;

}  // namespace

void LoadingSceneManager::LoadScene(std::string_view sceneToLoad) {
  platform::Engine* engine = platform::Engine::Current();
  if (!engine) {
    platform::Log::Error("LoadingSceneManager.LoadScene: no engine is running");
    return;
  }
  if (!engine->scenes().Has(sceneToLoad)) {
    platform::Log::Error("Scene '" + std::string(sceneToLoad) +
                         "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  // Stored before the switch, because the loading scene's Start reads it. With an empty
  // LoadingScreenSceneName the name is kept and no scene opens.
  _sceneToLoad = sceneToLoad;
  // The engine's loader has no thread priority to raise; loads run one after the other.
  if (!LoadingScreenSceneName.empty()) engine->LoadScene(LoadingScreenSceneName);
}

platform::UiImage* LoadingSceneManager::barImage() const {
  platform::CanvasGroup* group = LoadingProgressBar.get();
  return group ? group->gameObject().GetComponentInChildren<platform::UiImage>(true) : nullptr;
}

float LoadingSceneManager::fillAmount() const {
  platform::UiImage* image = barImage();
  return image ? image->fillAmount() : 0.0f;
}

void LoadingSceneManager::Start() {
  if (!autoLoading) return;
  // Saved before the coroutine starts, since LoadingSetup writes this value back to the label and
  // would otherwise blank it.
  if (platform::Text* text = LoadingText.get()) _loadingTextValue = text->text;
  if (!_sceneToLoad.empty()) StartCoroutine(LoadAsynchronously());
}

float LoadingSceneManager::StepBar(float fill, float target, float step) {
  // At fill 0.88, target 0.9 and step 0.03, min(0.91, 0.9) gives 0.9. A fill equal to the target
  // takes the second branch and stays put.
  return fill < target ? std::min(fill + step, target) : std::max(fill - step, target);
}

void LoadingSceneManager::Update() {
  if (!autoLoading) return;
  if (platform::UiImage* image = barImage()) {
    // At the default speed of 2, an empty bar needs about half a second to fill, however fast the
    // load is.
    image->SetFillAmount(
        StepBar(image->fillAmount(), _fillTarget, engine().time.deltaTime * ProgressBarSpeed));
  }
}

void LoadingSceneManager::LoadingSetup() {
  if (platform::UiImage* image = barImage()) image->SetFillAmount(0);
  if (platform::Text* text = LoadingText.get()) text->text = _loadingTextValue;
}

platform::Coroutine LoadingSceneManager::LoadAsynchronously() {
  LoadingSetup();
  _asyncOperation = engine().LoadSceneAsync(_sceneToLoad);
  // An unknown scene is the engine's logged error; the loading scene stays up.
  if (!_asyncOperation) co_return;
  // Holds the loaded scene back; otherwise it could take over before the bar is full and the fade
  // is done.
  _asyncOperation->allowSceneActivation = false;

  while (_asyncOperation->progress() < kLoadedProgress) {
    _fillTarget = _asyncOperation->progress();
    if (_fillTarget >= kAdsProgress && !HaveSetAds) {
      HaveSetAds = true;
      InitAds();
    }
    co_await platform::NextFrame{};
  }
  // Progress waits at 0.9 while activation is withheld, so the last tenth is set by hand.
  _fillTarget = 1;

  // The bar step clamps to the target, so it arrives exactly.
  while (fillAmount() != _fillTarget && barImage()) co_await platform::NextFrame{};

  // With a fader, the default 0.2 gives a 0.2 second fade and then 0.2 seconds of black; without
  // one only the wait remains.
  co_await FaderOn(true, ExitFadeDuration);
  co_await platform::WaitForSeconds{ExitFadeDuration};

  if (!PlayerPrefsKey::IsShowAdsBefore && showAdsHandle_) {
    // A late interstitial must not show in the next scene.
    engine().System<platform::Services>().ads().interstitialLoaded().Remove(showAdsHandle_);
    showAdsHandle_ = {};
  }
  _asyncOperation->allowSceneActivation = true;
}

void LoadingSceneManager::InitAds() {
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return;
  if (!ads->IsInterstitialReady()) {
    // A repeated call while already waiting keeps the one listener, so a single load shows a
    // single ad.
    if (!showAdsHandle_) {
      showAdsHandle_ =
          engine().System<platform::Services>().ads().interstitialLoaded().Add(*this, [this] { ShowAds(); });
    }
    return;
  }
  // The empty name shows the ad without a scene switch, which is the coroutine's job.
  ads->ShowInterstitialAds("");
  PlayerPrefsKey::IsShowAdsBefore = true;
}

void LoadingSceneManager::ShowAds() {
  // Unregistered first, so a later interstitial load does not show another ad from here.
  engine().System<platform::Services>().ads().interstitialLoaded().Remove(showAdsHandle_);
  showAdsHandle_ = {};
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAds("");
  PlayerPrefsKey::IsShowAdsBefore = true;
}

platform::Coroutine LoadingSceneManager::FaderOn(bool state, float duration) {
  platform::UiImage* fader = Fader.get();
  if (!fader) co_return;
  fader->gameObject().SetActive(true);
  co_await platform::FadeWidgetColor(platform::Ref<platform::RectWidget>(fader),
                                     platform::Color(0, 0, 0, state ? 1.0f : 0.0f), duration);
}

const platform::OperationTable* LoadingSceneManager::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(LoadingSceneManager, InitAds),
                                              PLATFORM_OP(LoadingSceneManager, ShowAds),
                                              PLATFORM_OP(LoadingSceneManager, LoadingSetup)};
  return &table;
}
