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

 private:
  platform::Coroutine Count();
  platform::CoroutineHandle counting_;
};

}  // namespace GameDrawLine
