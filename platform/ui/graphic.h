// The engine UI family's drawn elements: Graphic (colour and raycast target), Text and UiImage.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/text_alignment.h"
#include "platform/ui/ui_element.h"

namespace platform {

class Graphic : public UiElement {
 protected:
  explicit Graphic(WidgetKind kind) : UiElement(kind) { raycastTarget = true; }
};

class Text final : public Graphic {
 public:
  Text() : Graphic(WidgetKind::Text) {}
  std::string text;
  // Reference pixels.
  int fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;
};

enum class ImageType : std::uint8_t { Simple, Filled };

class UiImage final : public Graphic {
 public:
  UiImage() : Graphic(WidgetKind::Image) {}
  std::string spriteName;
  ImageType type = ImageType::Simple;

  // The drawn part of a filled image, 0..1 (values outside are clamped).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace platform
