// The hub's tiles, captions and buttons.
#include "shell/widgets/hub_widgets.h"

#include <algorithm>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"

namespace scenes::hub_widgets {

platform::UISprite& Tile(platform::Scene& scene, platform::GameObject& parent, std::string name,
                         std::string spriteName, platform::Vec2 center, platform::Vec2 size,
                         platform::Color color, int depth, platform::PictureSymbol symbol) {
  platform::GameObject& go = scene.CreateGameObject(std::move(name), &parent.transform());
  auto* sprite = go.AddComponent<platform::UISprite>();
  sprite->rect.SetAnchored({0.5f, 0.5f}, size, center);
  sprite->spriteName = std::move(spriteName);
  sprite->symbol = symbol;
  sprite->color = color;
  sprite->depth = depth;
  return *sprite;
}

platform::UILabel& Caption(platform::Scene& scene, platform::GameObject& parent, std::string name,
                           std::string text, platform::Vec2 center, platform::Vec2 size, int fontSize,
                           platform::Color color, int depth) {
  platform::GameObject& go = scene.CreateGameObject(std::move(name), &parent.transform());
  auto* label = go.AddComponent<platform::UILabel>();
  label->rect.SetAnchored({0.5f, 0.5f}, size, center);
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  label->depth = depth;
  return *label;
}

// The layer's panel stretches over its parent, so children anchored at the centre are placed
// relative to the middle of that whole area.
platform::GameObject& Layer(platform::Scene& scene, platform::GameObject& root, const char* name, int depth) {
  platform::GameObject& go = scene.CreateGameObject(name, &root.transform());
  auto* panel = go.AddComponent<platform::UIPanel>();
  panel->rect.SetStretch();
  panel->depth = depth;
  return go;
}

void Veil(platform::Scene& scene, platform::GameObject& parent, const char* name) {
  platform::UISprite& veil =
      Tile(scene, parent, name, "", {0, 0}, {1280, 720}, platform::Color(0, 0, 0, 0.6f), 0);
  // The veil has to be a touch target itself, so that it takes the touches that would otherwise go
  // to what it covers. It sits at depth 0, so widgets meant to show over it need a higher depth.
  veil.raycastTarget = true;
}

namespace {

// A caption's font size: `wanted`, or smaller where the text would run past the width (a glyph is about 0.6
// of the font size wide).
int FittingFontSize(const std::string& text, float width, int wanted) {
  // Counts characters instead of bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
  // skipped, so an accented letter stored in two bytes counts once.
  const auto glyphs = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
  // Without glyphs there is nothing to fit, and the division below would be by zero.
  if (glyphs == 0) return wanted;
  // Uses nine tenths of the width. For a width of 240 and 11 glyphs that is 216 / 6.6 = 32.7, cut
  // to 32, so a wanted size of 46 becomes 32 while a wanted 20 stays.
  return std::min(wanted, static_cast<int>(width * 0.9f / (0.6f * static_cast<float>(glyphs))));
}

}  // namespace

platform::UIButton& Button(platform::Scene& scene, platform::GameObject& parent, std::string name,
                           std::string spriteName, std::string caption, std::string icon,
                           platform::Vec2 center, platform::Vec2 size, platform::Color color, int depth,
                           platform::UiBinding binding, platform::PictureSymbol symbol) {
  // With a caption the symbol goes above it, on a face of the tile's own colour.
  const bool symbolOverCaption = symbol != platform::PictureSymbol::None && !caption.empty();
  // Name and sprite name are passed as copies, because the sprite name may be needed again for the
  // separate symbol tile. When that tile is used, this one gets no symbol, or it would be drawn
  // twice.
  platform::UISprite& tile = Tile(scene, parent, name, spriteName, center, size, color, depth,
                                  symbolOverCaption ? platform::PictureSymbol::None : symbol);
  platform::GameObject& go = tile.gameObject();
  auto* button = go.AddComponent<platform::UIButton>();
  button->binding = std::move(binding);
  const std::string base = go.name;
  // Without a caption the tile is the whole button, and an icon text passed along with it is not
  // shown.
  if (caption.empty()) return *button;
  if (icon.empty() && !symbolOverCaption) {
    // The size must be worked out before the next statement moves the caption away.
    const int fontSize = FittingFontSize(caption, size.x, static_cast<int>(size.y * 0.42f));
    Caption(scene, go, base + " Label", std::move(caption), {0, 0}, size, fontSize, kInk, depth + 1);
    return *button;
  }
  // The icon above a smaller caption.
  const platform::Vec2 iconAt{0, size.y * 0.14f};
  if (symbolOverCaption) {
    // The symbol stays square and inside the tile: 62 on a 200 by 100 button, but 50 on one 50
    // wide and 100 high.
    const float side = std::min(size.x, size.y * 0.62f);
    Tile(scene, go, base + " Icon", std::move(spriteName), iconAt, {side, side}, color, depth + 1, symbol);
  } else {
    Caption(scene, go, base + " Icon", std::move(icon), iconAt, {size.x, size.y * 0.6f},
            static_cast<int>(size.y * 0.42f), kInk, depth + 1);
  }
  const int fontSize = FittingFontSize(caption, size.x, static_cast<int>(size.y * 0.17f));
  // The caption's band is centred 30% of the height below the middle and is 30% tall, so it covers
  // 15% to 45% below it, leaving the upper part to the icon.
  Caption(scene, go, base + " Label", std::move(caption), {0, -size.y * 0.3f}, {size.x, size.y * 0.3f},
          fontSize, kInk, depth + 1);
  return *button;
}

// The operation is kept by name beside a reference to its target, so the name must match one the
// target offers.
platform::UiBinding Call(platform::GameObject& target, std::string operation, std::string parameter) {
  return platform::UiBinding{std::move(operation), platform::Ref<platform::GameObject>(target),
                             std::move(parameter)};
}

}  // namespace scenes::hub_widgets
