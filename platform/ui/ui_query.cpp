// Widget look-ups by object.
#include "platform/ui/ui_query.h"

#include "platform/core/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"

namespace platform {

// Reads a widget's text or screen centre straight from an object's components; a label wins over a
// Text when both are present.
std::optional<std::string> WidgetTextOf(const GameObject& go) {
  if (const auto* label = go.GetComponent<UILabel>()) return label->text;
  if (const auto* text = go.GetComponent<Text>()) return text->text;
  return std::nullopt;
}

std::optional<Vec2> WidgetScreenCenterOf(const GameObject& go) {
  const auto* widget = go.GetComponent<RectWidget>();
  if (!widget) return std::nullopt;
  std::optional<UiRect> rect = go.engine().System<UiSystem>().ScreenRectOf(*widget);
  // A widget that UiSystem has not registered has no rectangle, even though the component exists.
  if (!rect) return std::nullopt;
  return rect->center();
}

}  // namespace platform
