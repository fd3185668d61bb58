// Small builders for the shell scenes' common pieces: camera, canvases, buttons and texts.
#pragma once

#include <string>

#include "platform/core/scene.h"
#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/ui/ui_binding.h"

namespace platform {
class Text;
class UIButton;
class UILabel;
}  // namespace platform

namespace scenes::shell_ui {

// "Main Camera", tagged "MainCamera", clearing to `background`.
platform::GameObject& AddMainCamera(platform::Scene& scene, platform::Color background);
// An engine UI "Canvas" with its "EventSystem".
platform::GameObject& AddCanvas(platform::Scene& scene);
// A toolkit "UI Root" with its event camera.
platform::GameObject& AddToolkitRoot(platform::Scene& scene);
// Engine UI text centred at `center` (reference pixels from the parent's centre).
platform::Text& AddText(platform::Scene& scene, platform::GameObject& parent, std::string name,
                        std::string text, platform::Vec2 center, platform::Vec2 size, int fontSize);
// A toolkit button: a sprite hit box with a label child, calling `binding` when clicked.
platform::UIButton& AddButton(platform::Scene& scene, platform::GameObject& parent, std::string name,
                              std::string label, platform::Vec2 center, platform::Vec2 size,
                              platform::UiBinding binding);

}  // namespace scenes::shell_ui
