// Toasts: short notices (store links, shares, a warning for the player) that the desktop front end draws over
// the game for a few seconds. Data only; nothing here draws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.h"

namespace platform {

enum class ToastKind { StoreLink, Share, Notice };

struct Toast {
  ToastKind kind;
  std::string text;
  // Unscaled engine time at which it appeared.
  float shownAt;
  // Seconds it stays.
  float lifetime;
};

class Toasts {
 public:
  explicit Toasts(const Time& clock) : clock_(clock) {}

  // Seconds a toast stays in the list unless it says otherwise; the oldest go first when more than kMaxShown
  // pile up.
  float lifetime = 3.0f;
  static constexpr std::size_t kMaxShown = 8;

  // `seconds` 0 stays for `lifetime`.
  void Push(ToastKind kind, std::string_view text, float seconds = 0);
  // Drops the toasts whose time is up; run once a frame.
  void Expire();
  const std::vector<Toast>& items() const { return items_; }

 private:
  const Time& clock_;
  std::vector<Toast> items_;
};

}  // namespace platform
