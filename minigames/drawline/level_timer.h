// LevelTimer: counts the seconds of a level and shows them as "Time : n".
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/ui_widget.h"

namespace GameDrawLine {

class LevelTimer : public platform::Behaviour {
 public:
  static int timeInSeconds;
  platform::Ref<platform::UILabel> uiText;
  bool isRunning = false;

  // Resolves the text and starts counting.
  void Awake() override;
  // Counts from 0, the first count at once; starting a running timer does nothing.
  void StartTimer();
  void Stop();
  // Held, the count stands still (a dialog is over the level); released, it goes on within the second it
  // stood in.
  void Hold(bool held);

 private:
  platform::Coroutine Count(float firstWait);
  platform::CoroutineHandle counting_;
  bool held_ = false;
  // Game time of the next count, and what was left of its second when the count was held.
  float nextCountAt_ = 0;
  float left_ = 0;
};

}  // namespace GameDrawLine
