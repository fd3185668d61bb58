// WalkLoadingScreen's load of "WalkScene".
#include "shell/walk_loading_screen.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_progress_bar.h"
#include "shell/scene_names.h"

namespace {
// Loads that get this far are as good as done: the bar shows full.
constexpr float kFullFrom = 0.98f;
}  // namespace

void WalkLoadingScreen::Start() {
  if (platform::UIProgressBar* bar = ProgressBar.get()) bar->SetValue(0);
  StartCoroutine(Loading());
}

bool WalkLoadingScreen::ShowProgress(float progress) {
  const bool done = progress >= kFullFrom;
  if (platform::UIProgressBar* bar = ProgressBar.get()) bar->SetValue(done ? 1.0f : progress);
  return done;
}

platform::Coroutine WalkLoadingScreen::Loading() {
  // Activation stays allowed: the engine switches as soon as the load completes. An unknown scene is the
  // engine's logged error and this screen stays.
  _asyncOperation = engine().LoadSceneAsync(SceneNames::kWalkScene);
  if (!_asyncOperation) co_return;
  while (!ShowProgress(_asyncOperation->progress())) co_await platform::NextFrame{};
}
