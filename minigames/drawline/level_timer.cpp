// The level's elapsed-seconds counter.
#include "minigames/drawline/level_timer.h"

#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/reset_registry.h"

namespace GameDrawLine {

int LevelTimer::timeInSeconds = 0;

namespace {
const platform::ResetHook kReset([] { LevelTimer::timeInSeconds = 0; });
}

void LevelTimer::Awake() {
  if (!uiText) uiText = GetComponent<platform::UILabel>();
  StartTimer();
}

void LevelTimer::StartTimer() {
  if (isRunning) return;
  isRunning = true;
  timeInSeconds = 0;
  counting_ = StartCoroutine(Count());
}

void LevelTimer::Stop() {
  if (!isRunning) return;
  isRunning = false;
  StopCoroutine(counting_);
}

platform::Coroutine LevelTimer::Count() {
  while (isRunning) {
    timeInSeconds += 1;
    if (platform::UILabel* text = uiText.get()) {
      char shown[32];
      std::snprintf(shown, sizeof shown, "Time : %d", timeInSeconds);
      text->text.assign(shown);
    }
    co_await platform::WaitForSeconds{1};
  }
}

}  // namespace GameDrawLine
