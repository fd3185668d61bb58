// Easing curves for tweens: progress in [0, 1] to eased progress (which may overshoot for back and elastic).
#pragma once

namespace platform {

// clang-format off
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Eased progress for `t`; exactly 0 at or below 0 and exactly 1 at or above 1, so tweens land on their ends.
float EaseProgress(Ease ease, float t);

}  // namespace platform
