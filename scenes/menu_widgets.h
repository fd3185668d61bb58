// Widgets of the house menu beside the hub's (hub_widgets.h): icon tiles with a caption under them, and
// modal dialogs over a dimmed screen.
#pragma once

#include <string>

#include "platform/core/scene.h"
#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/ui/ui_binding.h"

namespace platform {
class UIButton;
}  // namespace platform

namespace scenes::menu_widgets {

// A square tile whose sprite name picks its colour and symbol, with `caption` on a dark strip under it.
// `center` is from the parent's `anchor` point, in reference pixels.
platform::UIButton& AddTile(platform::Scene& scene, platform::GameObject& parent, std::string name,
                            std::string sprite, std::string caption, platform::Vec2 anchor,
                            platform::Vec2 center, float side, platform::UiBinding binding);

// A full-screen panel drawn at `depth` (above the main buttons) with a dimmed backdrop that takes every tap,
// and a window of `size` in its middle with `title` at the top. Returns the window; the panel is its parent.
platform::GameObject& AddDialog(platform::Scene& scene, platform::GameObject& root, std::string name,
                                std::string title, platform::Vec2 size, int depth);

}  // namespace scenes::menu_widgets
