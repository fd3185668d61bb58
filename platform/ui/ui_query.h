// Look-ups of widgets by object, for the harness, the scenario runner and tools.
#pragma once

#include <optional>
#include <string>

#include "platform/math/types.h"

namespace platform {

class GameObject;

// The text of the label (toolkit) or text (engine UI) on `go`; nothing when it has neither.
std::optional<std::string> WidgetTextOf(const GameObject& go);

// The centre, in screen pixels, of the first widget on `go`; nothing when it has none that is laid out.
std::optional<Vec2> WidgetScreenCenterOf(const GameObject& go);

}  // namespace platform
