// WalkLoadingScreen: the simple loading screen in front of "WalkScene": a toolkit progress bar that follows
// the load.
#pragma once

#include <memory>

#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace platform {
class UIProgressBar;
}

class WalkLoadingScreen : public platform::Behaviour {
 public:
  // Configuration: value 0..1.
  platform::Ref<platform::UIProgressBar> ProgressBar;
  std::shared_ptr<platform::AsyncOperation> _asyncOperation;

  void Start() override;

  platform::Coroutine Loading();
  // One frame of the sequence: shows `progress` on the bar, or a full bar from 0.98 on. True when the
  // sequence is over.
  bool ShowProgress(float progress);
};
