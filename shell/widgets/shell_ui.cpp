// The shell scenes' common pieces.
#include "shell/widgets/shell_ui.h"

#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_widget.h"

namespace scenes::shell_ui {

// Creates the base objects of a scene and simple texts and buttons, returning references that
// callers can adjust or use as parents. There are two UI trees: AddCanvas starts the one for
// AddText, and AddToolkitRoot the one for AddButton. Both roots come with the object that handles
// their input. Nothing checks for an existing camera or root, so a second call makes a second one.
platform::GameObject& AddMainCamera(platform::Scene& scene, platform::Color background) {
  platform::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<platform::Camera>()->backgroundColor = background;
  return camera;
}

platform::GameObject& AddCanvas(platform::Scene& scene) {
  platform::GameObject& canvas = scene.CreateGameObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  // Created without a parent, so hiding the canvas leaves it active; the toolkit's camera below is
  // a child of its root and goes with it.
  scene.CreateGameObject("EventSystem").AddComponent<platform::EventSystem>();
  return canvas;
}

platform::GameObject& AddToolkitRoot(platform::Scene& scene) {
  platform::GameObject& root = scene.CreateGameObject("UI Root");
  root.AddComponent<platform::UIRoot>();
  scene.CreateGameObject("Camera", &root.transform()).AddComponent<platform::UICamera>();
  return root;
}

platform::Text& AddText(platform::Scene& scene, platform::GameObject& parent, std::string name,
                        std::string text, platform::Vec2 center, platform::Vec2 size, int fontSize) {
  platform::GameObject& go = scene.CreateGameObject(std::move(name), &parent.transform());
  auto* t = go.AddComponent<platform::Text>();
  // The size comes before the centre, the reverse of this function's own parameters; both are
  // Vec2, so a swap would still compile.
  t->rect.SetAnchored({0.5f, 0.5f}, size, center);
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->alignment = platform::TextAlignment::MiddleCenter;
  // Captions never hide what is under them from the pointer.
  t->raycastTarget = false;
  return *t;
}

platform::UIButton& AddButton(platform::Scene& scene, platform::GameObject& parent, std::string name,
                              std::string label, platform::Vec2 center, platform::Vec2 size,
                              platform::UiBinding binding) {
  platform::GameObject& go = scene.CreateGameObject(std::move(name), &parent.transform());
  auto* sprite = go.AddComponent<platform::UISprite>();
  sprite->rect.SetAnchored({0.5f, 0.5f}, size, center);
  sprite->spriteName = "button";
  sprite->color = platform::Color(0.95f, 0.85f, 0.6f, 1);
  auto* button = go.AddComponent<platform::UIButton>();
  button->binding = std::move(binding);
  // Reads the name back from the object because `name` was moved from above.
  platform::GameObject& text = scene.CreateGameObject(go.name + " Label", &go.transform());
  auto* caption = text.AddComponent<platform::UILabel>();
  // Stretched over the button, so the label takes its area from the sprite and needs no size of
  // its own.
  caption->rect.SetStretch();
  caption->text = std::move(label);
  caption->color = platform::Color(0.2f, 0.15f, 0.1f, 1);
  caption->depth = 1;
  return *button;
}

}  // namespace scenes::shell_ui
