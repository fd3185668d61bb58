// EscapeEvent: a screen's back button (and back key): loads the screen behind it, or asks before quitting.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace GameDrawLine {

class EscapeEvent : public platform::Behaviour {
 public:
  std::string sceneName;
  bool leaveTheApplication = false;

  void Update() override;
  const platform::OperationTable* Operations() const override;
  void OnEscapeClick();
};

}  // namespace GameDrawLine
