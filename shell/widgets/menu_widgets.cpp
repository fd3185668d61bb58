// The house menu's widgets.
#include "shell/widgets/menu_widgets.h"

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"

namespace scenes::menu_widgets {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

// Builds the menu's tiles and dialogs as small trees of game objects and returns the part a caller
// goes on with. AddDialog returns the window, which then serves as the parent for the buttons of
// AddChoices or AddChoiceColumn. Those two work out a start point and a step, and AddChoiceLine
// places the buttons from them. A choice's operation is bound by name to the target object passed
// for the whole line.
constexpr int kCaptionFont = 16;
// Dialog buttons: a warm face and no symbol, so they draw plain.
const Color kFace(0.95f, 0.8f, 0.45f, 1);

}  // namespace

platform::UIButton& AddTile(platform::Scene& scene, GameObject& parent, std::string name, std::string sprite,
                            std::string caption, Vec2 anchor, Vec2 center, float side,
                            platform::UiBinding binding, platform::PictureSymbol symbol) {
  // `name` is copied here, not moved, because the strip and the label below build their own names
  // from it.
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  auto* tile = go.AddComponent<platform::UISprite>();
  tile->rect.SetAnchored(anchor, {side, side}, center);
  tile->spriteName = std::move(sprite);
  tile->symbol = symbol;
  tile->depth = 1;
  auto* button = go.AddComponent<platform::UIButton>();
  button->binding = std::move(binding);

  // The caption hangs under the tile and turns with it.
  GameObject& strip = scene.CreateGameObject(name + " Caption", &go.transform());
  auto* back = strip.AddComponent<platform::UISprite>();
  const float width = side + 28;
  // Anchored to the bottom middle of the tile: 20 high and centred 13 below the edge, the strip
  // runs from 3 to 23 under it. A tile of side 100 gets a strip 128 wide, 14 over on either side.
  back->rect.SetAnchored({0.5f, 0}, {width, 20}, {0, -13});
  back->color = Color(0.1f, 0.08f, 0.06f, 0.55f);
  back->depth = 1;
  GameObject& text = scene.CreateGameObject(name + " Label", &strip.transform());
  auto* label = text.AddComponent<platform::UILabel>();
  label->rect.SetStretch();
  label->text = std::move(caption);
  label->fontSize = kCaptionFont;
  label->color = Color(1, 1, 1, 1);
  label->depth = 2;
  return *button;
}

GameObject& AddDialog(platform::Scene& scene, GameObject& root, std::string name, std::string title,
                      Vec2 size, int depth) {
  GameObject& panelObject = scene.CreateGameObject(name, &root.transform());
  auto* panel = panelObject.AddComponent<platform::UIPanel>();
  panel->rect.SetStretch();
  panel->depth = depth;

  // The backdrop takes every tap, so nothing under the dialog answers while it is up.
  GameObject& dim = scene.CreateGameObject(name + " Backdrop", &panelObject.transform());
  auto* shade = dim.AddComponent<platform::UISprite>();
  shade->rect.SetStretch();
  shade->color = Color(0, 0, 0, 0.55f);
  shade->raycastTarget = true;

  GameObject& window = scene.CreateGameObject(name + " Window", &panelObject.transform());
  auto* frame = window.AddComponent<platform::UISprite>();
  frame->rect.SetAnchored({0.5f, 0.5f}, size, {0, 0});
  frame->color = Color(0.99f, 0.96f, 0.88f, 1);
  frame->depth = 1;
  frame->raycastTarget = true;
  // In a window 400 high the title is centred 160 above the middle, so its 50-high box ends 15
  // below the top edge.
  hub_widgets::Caption(scene, window, name + " Title", std::move(title), {0, size.y * 0.5f - 40},
                       {size.x - 40, 50}, 32, hub_widgets::kInk, 4);
  return window;
}

namespace {

// Equal buttons from `first`, each `step` on from the one before.
void AddChoiceLine(platform::Scene& scene, GameObject& window, GameObject& target, Vec2 first, Vec2 step,
                   Vec2 size, std::initializer_list<Choice> choices) {
  Vec2 at = first;
  for (const Choice& c : choices) {
    // The pointers of a Choice become strings in these calls, so the list need not outlive the
    // function.
    hub_widgets::Button(scene, window, c.name, "dialog_button", c.label, "", at, size, kFace, 3,
                        hub_widgets::Call(target, c.operation));
    at += step;
  }
}

}  // namespace

void AddChoices(platform::Scene& scene, GameObject& window, GameObject& target, float y, Vec2 size,
                std::initializer_list<Choice> choices) {
  const float step = size.x + 30;
  // Centres the row: three buttons 200 wide have a step of 230 and stand at -230, 0 and 230. With
  // an empty list size() - 1 wraps around, but the start is then unused.
  AddChoiceLine(scene, window, target, {-step * static_cast<float>(choices.size() - 1) * 0.5f, y}, {step, 0},
                size, choices);
}

void AddChoiceColumn(platform::Scene& scene, GameObject& window, GameObject& target, float x, Vec2 size,
                     std::initializer_list<Choice> choices) {
  const float step = size.y + 30;
  // Starts at the top and steps down: two buttons 60 high stand at 45 and -45.
  AddChoiceLine(scene, window, target, {x, step * static_cast<float>(choices.size() - 1) * 0.5f}, {0, -step},
                size, choices);
}

}  // namespace scenes::menu_widgets
