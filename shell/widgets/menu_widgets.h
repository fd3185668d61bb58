// Widgets of the house menu beside the hub's (hub_widgets.h): icon tiles with a caption under them, and
// modal dialogs over a dimmed screen.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/core/scene.h"
#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/picture_symbol.h"
#include "platform/ui/ui_binding.h"

namespace platform {
class UIButton;
}  // namespace platform

namespace scenes::menu_widgets {

// A square tile whose sprite name picks its colour, showing `symbol`, with `caption` on a dark strip under
// it. `center` is from the parent's `anchor` point, in reference pixels.
platform::UIButton& AddTile(platform::Scene& scene, platform::GameObject& parent, std::string name,
                            std::string sprite, std::string caption, platform::Vec2 anchor,
                            platform::Vec2 center, float side, platform::UiBinding binding,
                            platform::PictureSymbol symbol = platform::PictureSymbol::None);

// A full-screen panel drawn at `depth` (above the main buttons) with a dimmed backdrop that takes every tap,
// and a window of `size` in its middle with `title` at the top. Returns the window; the panel is its parent.
platform::GameObject& AddDialog(platform::Scene& scene, platform::GameObject& root, std::string name,
                                std::string title, platform::Vec2 size, int depth);

// One button of a dialog's row: the object's name, its label and the operation of the row's target it calls.
struct Choice {
  const char* name;
  const char* label;
  const char* operation;
};

// A row of equal buttons of `size` across the middle of `window`, `y` from its centre.
void AddChoices(platform::Scene& scene, platform::GameObject& window, platform::GameObject& target, float y,
                platform::Vec2 size, std::initializer_list<Choice> choices);
// The same as a column down the middle of `window`'s height, `x` from its centre.
void AddChoiceColumn(platform::Scene& scene, platform::GameObject& window, platform::GameObject& target,
                     float x, platform::Vec2 size, std::initializer_list<Choice> choices);

}  // namespace scenes::menu_widgets
