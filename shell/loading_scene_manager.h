// LoadingSceneManager: the loading scene. It loads `_sceneToLoad` in the background behind a progress bar,
// shows the start-up full-screen ad on the way, fades to black and switches.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace platform {
class CanvasGroup;
class Text;
class UiImage;
}  // namespace platform

class LoadingSceneManager : public platform::Behaviour {
 public:
  // Class-level, for the process.
  static std::string LoadingScreenSceneName;
  // Keeps the last value given to LoadScene across scene switches.
  static std::string _sceneToLoad;

  // Configuration.
  bool autoLoading = false;
  // Full-screen fader image; may be absent.
  platform::Ref<platform::UiImage> Fader;
  platform::Ref<platform::Text> LoadingText;
  // The bar: a canvas group whose image's fill amount (0..1) shows the progress.
  platform::Ref<platform::CanvasGroup> LoadingProgressBar;
  // Fill-amount units per second.
  float ProgressBarSpeed = 2;
  // Seconds of the closing fade, and of the wait after it.
  float ExitFadeDuration = 0.2f;

  // State.
  std::string _loadingTextValue;
  std::shared_ptr<platform::AsyncOperation> _asyncOperation;
  float _fillTarget = 0;
  bool HaveSetAds = false;

  // Stores `sceneToLoad` and opens the loading scene, which then loads it. A name the game does not know is a
  // logged error: nothing is stored and the current scene stays.
  static void LoadScene(std::string_view sceneToLoad);

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  platform::Coroutine LoadAsynchronously();
  void InitAds();
  void ShowAds();
  // Fades the fader to black (true) or clear (false) over `duration` seconds; nothing without a fader.
  platform::Coroutine FaderOn(bool state, float duration);
  void LoadingSetup();

  // The bar's fill amount; 0 without a bar.
  float fillAmount() const;

  // One frame of the bar: towards `target` by `step`, never past it.
  static float StepBar(float fill, float target, float step);

 private:
  platform::UiImage* barImage() const;
  platform::CallbackHandle showAdsHandle_;
};
