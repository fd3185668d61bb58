// The level's elapsed-seconds counter.
#include "minigames/drawline/timer2.h"

#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/reset_registry.h"

namespace GameDrawLine {

// Counts seconds in a coroutine that Awake starts and Stop ends. The total is static, so instances
// share it; it stays readable after Stop and returns to 0 on the next start or through the reset
// hook.
int Timer2::timeInSeconds = 0;

namespace {
const platform::ResetHook kReset([] { Timer2::timeInSeconds = 0; });
}

void Timer2::Awake() {
  if (!uiText) uiText = GetComponent<platform::UILabel>();
  StartTimer();
}

void Timer2::StartTimer() {
  if (isRunning) return;
  // Set before the coroutine starts, because Count leaves its loop when the flag is false.
  isRunning = true;
  timeInSeconds = 0;
  counting_ = StartCoroutine(Count());
}

void Timer2::Stop() {
  if (!isRunning) return;
  isRunning = false;
  StopCoroutine(counting_);
}

platform::Coroutine Timer2::Count() {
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
