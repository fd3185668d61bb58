// The engine UI family's drawn elements: Graphic (colour and raycast target), Text and UiImage.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/picture_symbol.h"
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
  // Drawn on a named image's face; None leaves it plain.
  PictureSymbol symbol = PictureSymbol::None;
  ImageType type = ImageType::Simple;

  // The drawn part of a filled image, 0..1 (values outside are clamped).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace platform
