// Easing curves, taken from tweeny's implementations of the classic equations.
#include "platform/tween/ease.h"

#include <tweeny/easing.h>

namespace platform {

// Turns linear tween progress into eased progress by handing it to the tweeny curve that matches
// the enum value. The two ends are answered before the switch, so no curve runs at or beyond 0 or
// 1 and rounding inside one cannot leave a tween short of its end. Each curve runs over a unit
// range, and the result is a plain factor with no state kept between calls.
float EaseProgress(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using E = tweeny::easing;
  // With the range fixed to 0..1 the curve returns a factor, not a final value; TweenSystem::Apply
  // multiplies the tween's change by it.
  constexpr float a = 0, b = 1;
  switch (ease) {
    case Ease::Linear:
      return E::linear.run(t, a, b);
    case Ease::InQuad:
      // At t = 0.5 this gives 0.25, while OutQuad gives 0.75.
      return E::quadraticIn.run(t, a, b);
    case Ease::OutQuad:
      return E::quadraticOut.run(t, a, b);
    case Ease::InOutQuad:
      return E::quadraticInOut.run(t, a, b);
    case Ease::InCubic:
      return E::cubicIn.run(t, a, b);
    case Ease::OutCubic:
      return E::cubicOut.run(t, a, b);
    case Ease::InOutCubic:
      return E::cubicInOut.run(t, a, b);
    case Ease::InQuart:
      return E::quarticIn.run(t, a, b);
    case Ease::OutQuart:
      return E::quarticOut.run(t, a, b);
    case Ease::InOutQuart:
      return E::quarticInOut.run(t, a, b);
    case Ease::InQuint:
      return E::quinticIn.run(t, a, b);
    case Ease::OutQuint:
      return E::quinticOut.run(t, a, b);
    case Ease::InOutQuint:
      return E::quinticInOut.run(t, a, b);
    case Ease::InSine:
      return E::sinusoidalIn.run(t, a, b);
    case Ease::OutSine:
      return E::sinusoidalOut.run(t, a, b);
    case Ease::InOutSine:
      return E::sinusoidalInOut.run(t, a, b);
    case Ease::InExpo:
      return E::exponentialIn.run(t, a, b);
    case Ease::OutExpo:
      return E::exponentialOut.run(t, a, b);
    case Ease::InOutExpo:
      return E::exponentialInOut.run(t, a, b);
    case Ease::InCirc:
      return E::circularIn.run(t, a, b);
    case Ease::OutCirc:
      return E::circularOut.run(t, a, b);
    case Ease::InOutCirc:
      return E::circularInOut.run(t, a, b);
    case Ease::InBack:
      return E::backIn.run(t, a, b);
    case Ease::OutBack:
      return E::backOut.run(t, a, b);
    case Ease::InOutBack:
      return E::backInOut.run(t, a, b);
    case Ease::InElastic:
      return E::elasticIn.run(t, a, b);
    case Ease::OutElastic:
      return E::elasticOut.run(t, a, b);
    case Ease::InOutElastic:
      return E::elasticInOut.run(t, a, b);
    case Ease::InBounce:
      return E::bounceIn.run(t, a, b);
    case Ease::OutBounce:
      return E::bounceOut.run(t, a, b);
    case Ease::InOutBounce:
      return E::bounceInOut.run(t, a, b);
  }
  // Reached only for a value that is none of the enumerators, which then behaves like Linear.
  return t;
}

}  // namespace platform
