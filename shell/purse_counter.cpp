// The purse on screen.
#include "shell/purse_counter.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_widget.h"

int PurseCounter::CountUp(int from, int to, float t) {
  const float share = std::clamp(t, 0.0f, 1.0f);
  // Eases out: quick at first, settling on the total.
  const float eased = 1 - (1 - share) * (1 - share);
  return from + static_cast<int>(static_cast<double>(std::int64_t{to} - from) * eased);
}

void PurseCounter::Start() {
  target_ = from_ = PlayerPrefsKey::GetGameCoins();
  elapsed_ = kCountUpSeconds;
  Show(target_);
}

void PurseCounter::Update() {
  const int coins = PlayerPrefsKey::GetGameCoins();
  if (coins != target_) {
    if (coins > shown_) {
      from_ = shown_;
      elapsed_ = 0;
    } else {
      elapsed_ = kCountUpSeconds;
    }
    target_ = coins;
  }
  if (elapsed_ < kCountUpSeconds) elapsed_ += engine().time.unscaledDeltaTime;
  const int now = elapsed_ >= kCountUpSeconds ? target_ : CountUp(from_, target_, elapsed_ / kCountUpSeconds);
  if (now != shown_) Show(now);
}

void PurseCounter::Show(int coins) {
  shown_ = coins;
  platform::UILabel* text = label.get();
  if (!text) return;
  // A short number fits the string's own buffer: no allocation per shown change.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, coins).ptr;
  text->text.assign(digits, end);
}
