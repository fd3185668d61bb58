// The level's elapsed-seconds counter.
#include "minigames/drawline/level_timer.h"

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/reset_registry.h"

namespace GameDrawLine {

// Counts a level's seconds in a coroutine that raises a static total and rewrites the label, and
// carries the unfinished part of a second across a hold by restarting that coroutine with a
// shorter first wait.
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
  held_ = false;
  timeInSeconds = 0;
  counting_ = StartCoroutine(Count(0));
}

void LevelTimer::Stop() {
  if (!isRunning) return;
  isRunning = false;
  held_ = false;
  StopCoroutine(counting_);
}

void LevelTimer::Hold(bool held) {
  if (!isRunning || held == held_) return;
  held_ = held;
  if (held) {
    StopCoroutine(counting_);
    // With nextCountAt_ at 12.0 and the hold at 11.4, 0.6 is left; the release passes it as
    // firstWait, so the count resumes 0.6 seconds later instead of at once.
    left_ = nextCountAt_ - engine().time.time;
  } else {
    counting_ = StartCoroutine(Count(left_));
  }
}

platform::Coroutine LevelTimer::Count(float firstWait) {
  if (firstWait > 0) co_await platform::WaitForSeconds{firstWait};
  while (isRunning) {
    timeInSeconds += 1;
    nextCountAt_ = engine().time.time + 1;
    if (platform::UILabel* text = uiText.get()) {
      char shown[32];
      std::snprintf(shown, sizeof shown, "Time : %d", timeInSeconds);
      text->text.assign(shown);
    }
    co_await platform::WaitForSeconds{1};
  }
}

}  // namespace GameDrawLine
