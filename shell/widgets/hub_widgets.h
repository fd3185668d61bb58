// Toolkit pieces the hub and the mini-games are drawn with: tiles, captions and buttons that look
// like buttons (a rounded tile, an icon, a readable caption).
#pragma once

#include <string>

#include "platform/core/scene.h"
#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/picture_symbol.h"
#include "platform/ui/ui_binding.h"

namespace platform {
class UIButton;
class UILabel;
class UISprite;
}  // namespace platform

namespace scenes::hub_widgets {

// A sprite of `size` centred `center` from its parent's centre. A named sprite is a rounded tile showing
// `symbol`; an empty name is a plain rectangle.
platform::UISprite& Tile(platform::Scene& scene, platform::GameObject& parent, std::string name,
                         std::string spriteName, platform::Vec2 center, platform::Vec2 size,
                         platform::Color color, int depth,
                         platform::PictureSymbol symbol = platform::PictureSymbol::None);
platform::UILabel& Caption(platform::Scene& scene, platform::GameObject& parent, std::string name,
                           std::string text, platform::Vec2 center, platform::Vec2 size, int fontSize,
                           platform::Color color, int depth);
// A tile that calls `binding` when clicked, with `caption` across it (and `icon`, a text, above the caption
// when given). `symbol` goes above the caption in place of `icon`, or, without a caption, on the tile (a
// close cross, a next arrow), so an icon-only button needs no caption.
platform::UIButton& Button(platform::Scene& scene, platform::GameObject& parent, std::string name,
                           std::string spriteName, std::string caption, std::string icon,
                           platform::Vec2 center, platform::Vec2 size, platform::Color color, int depth,
                           platform::UiBinding binding,
                           platform::PictureSymbol symbol = platform::PictureSymbol::None);
// A binding of `operation` on `target` with one string parameter.
platform::UiBinding Call(platform::GameObject& target, std::string operation, std::string parameter = {});

// A full-screen layer under `root`; `depth` orders the layers.
platform::GameObject& Layer(platform::Scene& scene, platform::GameObject& root, const char* name, int depth);
// A dark veil over the whole screen that keeps taps from reaching what is under it.
void Veil(platform::Scene& scene, platform::GameObject& parent, const char* name);

inline const platform::Color kInk{0.16f, 0.12f, 0.1f, 1};
// The cream of the cards the promotion panels are drawn on.
inline const platform::Color kCard{1, 0.97f, 0.9f, 1};

}  // namespace scenes::hub_widgets
