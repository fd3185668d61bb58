// Toast bookkeeping: stamping with the unscaled clock and expiry.
#include "platform/services/toasts.h"

namespace platform {

void Toasts::Push(ToastKind kind, std::string_view text, float seconds) {
  if (items_.size() >= kMaxShown) items_.erase(items_.begin());
  items_.push_back(Toast{kind, std::string(text), clock_.unscaledTime, seconds > 0 ? seconds : lifetime});
}

void Toasts::Expire() {
  const float now = clock_.unscaledTime;
  std::erase_if(items_, [&](const Toast& t) { return now - t.shownAt >= t.lifetime; });
}

}  // namespace platform
