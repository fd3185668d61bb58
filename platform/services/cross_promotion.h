// CrossPromotion: the full-screen window that promotes other apps, one after another.
#pragma once

#include "platform/core/callback_list.h"

namespace platform {

class CrossPromotion {
 public:
  virtual ~CrossPromotion() = default;

  // Whether a promotion has been fetched and the window can open.
  virtual bool isLoaded() const = 0;
  // Opens the window; `hour` is passed through to the network. Not loaded: a logged warning and nothing.
  virtual void ShowWindow(int hour) = 0;
  // Raised each time the open window moves on to its next promoted app.
  virtual CallbackList<>& windowMovedOn() = 0;
};

}  // namespace platform
