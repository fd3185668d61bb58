// The lane games show numbers in whatever text element the scene gives them: an engine UI text, a toolkit
// label or a 3D text mesh. These helpers write to the one the object carries.
#pragma once

#include <string_view>

#include "platform/math/color.h"

namespace platform {
class GameObject;
}

namespace minigames_shared {

// Sets the text of `holder`'s text element; nothing when it has none.
void ShowText(platform::GameObject& holder, std::string_view text);
// The text currently shown by `holder`; empty when it has no text element.
std::string_view ShownText(const platform::GameObject& holder);
// The child (any depth, by path) named `name`, or nullptr.
platform::GameObject* Child(platform::GameObject& parent, std::string_view name);
// Tints `holder`'s UI graphic (image, sprite or text); nothing when it has none.
void TintGraphic(platform::GameObject& holder, platform::Color color);

}  // namespace minigames_shared
