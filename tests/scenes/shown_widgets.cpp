// Reading the drawn UI the way the player sees it.
#include "tests/scenes/shown_widgets.h"

#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"

namespace screen_checks {
namespace {

using platform::RectWidget;
using platform::UiRect;
using platform::WidgetKind;

// Answers questions about a scene's UI from two sources. The draw list says what is painted:
// ShownWidgets reduces it to the buttons and words above the last veil, TapShown taps one of
// those, and ShownDialogs matches veils to the layers that own them. The object tree says what
// could be painted: Layers gathers the containers under the UI roots, and HiddenPanels and
// OpenPanel work from those. The path built by PathOf is the key that ties the results together.
// Nothing is cached between calls, so a result describes the UI as it was when asked.
UiRect ScreenOf(const platform::Engine& engine) {
  return {{0, 0}, {static_cast<float>(engine.screen.width), static_cast<float>(engine.screen.height)}};
}

bool IsButton(const RectWidget& w) {
  return w.GetComponent<platform::UIButton>() != nullptr || w.GetComponent<platform::Button>() != nullptr;
}

bool IsRoot(const platform::GameObject& go) {
  const auto* widget = go.GetComponent<RectWidget>();
  return widget && widget->kind() == WidgetKind::Root;
}

// A container of widgets right under a UI root; a lone label or button there is not one.
bool IsLayer(const platform::GameObject& go) {
  if (IsRoot(go)) return false;
  if (const auto* own = go.GetComponent<RectWidget>(); own && (own->drawable() || IsButton(*own)))
    return false;
  std::vector<RectWidget*> inside;
  // The true flag takes in inactive widgets too; without it a closed panel would look empty and
  // drop out of the layers.
  go.GetComponentsInChildren(inside, true);
  return !inside.empty();
}

// The layers of every UI root of the active scene, shown or not.
std::vector<platform::GameObject*> Layers(platform::Engine& engine) {
  std::vector<RectWidget*> roots;
  engine.activeScene().FindObjectsOfType(roots);
  std::vector<platform::GameObject*> layers;
  for (const RectWidget* root : roots) {
    if (root->kind() != WidgetKind::Root) continue;
    const platform::Transform& t = root->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      platform::GameObject& layer = t.GetChild(i)->gameObject();
      if (IsLayer(layer)) layers.push_back(&layer);
    }
  }
  return layers;
}

// The sprite `label` sits on when nothing else is drawn on it.
std::optional<UiRect> PlateOf(platform::UiSystem& ui, const RectWidget& label) {
  const platform::Transform* parent = label.transform().parent();
  const RectWidget* plate = parent ? parent->GetComponent<RectWidget>() : nullptr;
  if (!plate || plate->kind() != WidgetKind::Sprite || IsButton(*plate) || !plate->isActiveAndEnabled())
    return std::nullopt;
  std::vector<RectWidget*> inside;
  plate->gameObject().GetComponentsInChildren(inside);
  // The search counts the plate itself, so two means the plate and its label. A third widget, such
  // as an icon beside the words, makes it more than a caption's strip.
  if (inside.size() != 2) return std::nullopt;
  return ui.ScreenRectOf(*plate);
}

}  // namespace

// Climbs from the object to its scene root, putting each parent's name in front. Siblings with the
// same name get the same path, so a path need not be unique.
std::string PathOf(const platform::GameObject& object) {
  std::string path = object.name;
  for (const platform::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name + "/" + path;
  return path;
}

// Starts the climb at the widget's own transform, which is why a widget counts as under itself.
bool IsUnder(const RectWidget& widget, const platform::GameObject& other) {
  for (const platform::Transform* t = &widget.transform(); t; t = t->parent()) {
    if (t == &other.transform()) return true;
  }
  return false;
}

bool IsUnder(const RectWidget& widget, const RectWidget& other) {
  return IsUnder(widget, other.gameObject());
}

std::vector<ShownWidget> ShownWidgets(platform::Engine& engine) {
  std::vector<platform::UiDrawItem> items;
  platform::UiSystem& ui = engine.System<platform::UiSystem>();
  ui.CollectDrawList(items);
  const UiRect screen = ScreenOf(engine);
  std::size_t first = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Each veil found moves the start past itself, so the last one wins: with veils at items 4 and
    // 9, reading starts at 10. With no veil it stays 0 and the whole list is read.
    if (platform::IsVeil(items[i], screen)) first = i + 1;
  }
  std::vector<ShownWidget> shown;
  for (std::size_t i = first; i < items.size(); ++i) {
    const platform::UiDrawItem& item = items[i];
    const RectWidget& w = *item.widget;
    ShownWidget s;
    s.widget = &w;
    s.laidOut = item.rect;
    s.rect = item.rect.Intersect(item.clip);
    s.button = IsButton(w);
    s.path = PathOf(w.gameObject());
    if (w.kind() == WidgetKind::Label) {
      const auto& label = static_cast<const platform::UILabel&>(w);
      // A view of the widget's words, not a copy: use the result before the widget is destroyed or
      // its text changes.
      s.text = label.text;
      s.fontSize = label.fontSize;
      s.alignment = label.alignment;
    } else if (w.kind() == WidgetKind::Text) {
      const auto& text = static_cast<const platform::Text&>(w);
      s.text = text.text;
      s.fontSize = text.fontSize;
      s.alignment = text.alignment;
    }
    // Wholly off the screen is put away (a panel waiting to slide in), not shown.
    if (s.rect.Intersect(screen).empty() || (!s.button && s.text.empty())) continue;
    if (!s.text.empty()) s.plate = PlateOf(ui, w).value_or(UiRect{});
    shown.push_back(std::move(s));
  }
  return shown;
}

std::vector<std::string> HiddenPanels(platform::Engine& engine) {
  std::vector<std::string> panels;
  for (const platform::GameObject* layer : Layers(engine)) {
    // Tests the layer's own switch, so a layer that is on under a switched-off root is not listed.
    if (!layer->activeSelf()) panels.push_back(PathOf(*layer));
  }
  return panels;
}

std::vector<std::string> ShownDialogs(platform::Engine& engine) {
  std::vector<platform::UiDrawItem> items;
  engine.System<platform::UiSystem>().CollectDrawList(items);
  const UiRect screen = ScreenOf(engine);
  std::vector<std::string> dialogs;
  for (const platform::GameObject* layer : Layers(engine)) {
    if (!layer->activeInHierarchy()) continue;
    for (const platform::UiDrawItem& item : items) {
      if (!platform::IsVeil(item, screen) || !IsUnder(*item.widget, *layer)) continue;
      dialogs.push_back(PathOf(*layer));
      // One veil is enough; stopping here keeps a layer with several veils from being listed
      // twice.
      break;
    }
  }
  return dialogs;
}

bool TapShown(platform::testing::Harness& h, std::string_view path) {
  for (const ShownWidget& w : ShownWidgets(h.engine())) {
    if (w.path != path) continue;
    h.Tap(w.rect.center());
    return true;
  }
  return false;
}

bool OpenPanel(platform::Engine& engine, std::string_view path) {
  platform::GameObject* panel = nullptr;
  std::vector<platform::GameObject*> roots;
  engine.activeScene().GetRootGameObjects(roots);
  for (platform::GameObject* root : roots) {
    std::vector<platform::Transform*> all;
    root->GetComponentsInChildren(all, true);
    for (platform::Transform* t : all) {
      // The search goes on after a match, so among objects sharing the path the last one visited
      // is opened.
      if (PathOf(t->gameObject()) == path) panel = &t->gameObject();
    }
  }
  if (!panel) return false;
  // Closing must come before the climb below. For a panel nested inside a layer, this loop closes
  // that layer as well, and the climb switches it on again; in the other order the panel would end
  // up hidden.
  for (platform::GameObject* layer : Layers(engine)) {
    if (layer != panel && layer->activeSelf()) layer->SetActive(false);
  }
  for (platform::Transform* t = &panel->transform(); t; t = t->parent()) {
    if (!t->gameObject().activeSelf()) t->gameObject().SetActive(true);
  }
  return true;
}

}  // namespace screen_checks
