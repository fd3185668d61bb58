// The toolkit family's widgets: the plain UIWidget (a container or an invisible hit area), the UIRoot that
// spans the canvas, and the drawn ones (label, sprite, texture). Buttons and listeners sit beside them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/picture_symbol.h"
#include "platform/render/symbol_paint.h"
#include "platform/ui/rect_widget.h"
#include "platform/ui/text_alignment.h"

namespace platform {

class UIWidget : public RectWidget {
 public:
  UIWidget() : UIWidget(WidgetKind::Container) {}
  // Turns the hit box (raycastTarget) on when the object carries a button, slider, listener or drag scroll.
  void Awake() override;

 protected:
  explicit UIWidget(WidgetKind kind) : RectWidget(UiFamily::Toolkit, kind) {}
};

// The top of a toolkit hierarchy; fills the canvas whatever its Transform says.
class UIRoot final : public UIWidget {
 public:
  UIRoot() : UIWidget(WidgetKind::Root) {}
};

class UILabel final : public UIWidget {
 public:
  UILabel() : UIWidget(WidgetKind::Label) {}
  std::string text;
  // Reference pixels.
  int fontSize = 20;
  TextAlignment alignment = TextAlignment::MiddleCenter;
};

enum class SpriteType : std::uint8_t { Simple, Filled };

class UISprite final : public UIWidget {
 public:
  UISprite() : UIWidget(WidgetKind::Sprite) {}
  std::string spriteName;
  // Drawn on a named sprite's face; None leaves it plain.
  PictureSymbol symbol = PictureSymbol::None;
  // A portrait symbol's colours, tinted with the sprite.
  std::optional<SymbolPaint> symbolPaint;
  SpriteType type = SpriteType::Simple;

  // The drawn part of a filled sprite, 0..1 (values outside are clamped).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

// Shows a texture by name, or an RGBA pixel buffer (row 0 at the bottom) that the game made itself.
class UITexture final : public UIWidget {
 public:
  UITexture() : UIWidget(WidgetKind::Texture) {}
  std::string textureName;
  // Drawn on the face of a named texture without pixels; None leaves it plain.
  PictureSymbol symbol = PictureSymbol::None;

  // Width * height * 4 bytes; a buffer of the wrong size is refused with a logged error.
  void SetPixels(std::shared_ptr<const std::vector<std::uint8_t>> rgba, int width, int height);
  void ClearPixels();
  const std::shared_ptr<const std::vector<std::uint8_t>>& pixels() const { return pixels_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

 private:
  std::shared_ptr<const std::vector<std::uint8_t>> pixels_;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
};

}  // namespace platform
