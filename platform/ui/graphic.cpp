// Engine UI graphics: the checked setters.
#include "platform/ui/graphic.h"

#include "platform/math/scalar.h"

namespace platform {

void UiImage::SetFillAmount(float amount) {
  fillAmount_ = Clamp01(amount);
}

}  // namespace platform
