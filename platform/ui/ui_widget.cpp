// Toolkit widgets: the hit box rule and the checked setters.
#include "platform/ui/ui_widget.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/scalar.h"
#include "platform/ui/pointer.h"

namespace platform {

// Applies the toolkit widgets' entry rules: waking gives a widget its hit box when a handler on
// the object wants one, and the setters clamp or check values before storing them.
void UIWidget::Awake() {
  RectWidget::Awake();
  ForEachPointerHandler(gameObject(), UiFamily::Toolkit, [this](UiPointerHandler& h) {
    // Only ever switches the flag on, so one set by hand survives.
    if (h.WantsHitBox()) raycastTarget = true;
  });
}

void UISprite::SetFillAmount(float amount) {
  fillAmount_ = Clamp01(amount);
}

void UITexture::SetPixels(std::shared_ptr<const std::vector<std::uint8_t>> rgba, int width, int height) {
  // A 4 x 2 image needs 32 bytes; widening before multiplying avoids int overflow.
  const bool fits = rgba && width > 0 && height > 0 &&
                    rgba->size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (!fits) {
    Log::Error("UITexture " + gameObject().name + ": pixel buffer does not match " + std::to_string(width) +
               "x" + std::to_string(height));
    // A refused buffer leaves the previous pixels and size in place.
    return;
  }
  pixels_ = std::move(rgba);
  pixelWidth_ = width;
  pixelHeight_ = height;
}

void UITexture::ClearPixels() {
  pixels_.reset();
  pixelWidth_ = pixelHeight_ = 0;
}

}  // namespace platform
