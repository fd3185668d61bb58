// Text and tint for the three kinds of text element the scenes use.
#include "minigames/shared/shown_text.h"

#include "platform/core/game_object.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_widget.h"

namespace minigames_shared {

// Looks up the text components an object carries and reads or writes their text directly. ShowText
// writes to each of the three kinds it finds, while ShownText tries them in the same order and
// answers from the first.
void ShowText(platform::GameObject& holder, std::string_view text) {
  if (auto* t = holder.GetComponent<platform::Text>()) t->text = text;
  if (auto* l = holder.GetComponent<platform::UILabel>()) l->text = text;
  if (auto* m = holder.GetComponent<platform::TextMesh>()) m->text = text;
}

// The view does not own its characters, so copy it before the text changes or the object goes.
std::string_view ShownText(const platform::GameObject& holder) {
  if (auto* t = holder.GetComponent<platform::Text>()) return t->text;
  if (auto* l = holder.GetComponent<platform::UILabel>()) return l->text;
  if (auto* m = holder.GetComponent<platform::TextMesh>()) return m->text;
  return {};
}

platform::GameObject* Child(platform::GameObject& parent, std::string_view name) {
  platform::Transform* t = parent.transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

void TintGraphic(platform::GameObject& holder, platform::Color color) {
  if (auto* w = holder.GetComponent<platform::RectWidget>()) w->color = color;
}

}  // namespace minigames_shared
