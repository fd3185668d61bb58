// Growing in when shown.
#include "models/grow_in.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace models {

// Scales an object up from nothing whenever it is enabled. Awake has to save the full size before
// OnEnable first shrinks the object.
float GrowIn::Grow(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // An ease-out with a 10% overshoot.
  constexpr float kBack = 1.70158f;
  // Halfway, u is -0.5 and the share is 1 - 0.338 + 0.425, about 1.09.
  const float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}

void GrowIn::Awake() {
  size_ = transform().localScale();
}

void GrowIn::OnEnable() {
  elapsed_ = 0;
  growing_ = true;
  transform().SetLocalScale(size_ * Grow(0));
}

void GrowIn::Update() {
  if (!growing_) return;
  elapsed_ += engine().time.deltaTime;
  // Zero or negative seconds finish in the first Update.
  const float t = seconds > 0 ? elapsed_ / seconds : 1.0f;
  transform().SetLocalScale(size_ * Grow(t));
  growing_ = t < 1;
}

}  // namespace models
