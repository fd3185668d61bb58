// Every button of every scene, shown or still hidden, tells the player what it does: a symbol on its face or
// a caption on it. Nothing draws a name's initial, so a button with neither would be a blank tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene_registry.h"
#include "platform/testing/harness.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"

namespace {

using platform::GameObject;
using platform::PictureSymbol;

// Searches the object and everything below it, and one non-empty text at any depth is enough. A
// label component with an empty string does not count, and the search goes on into the children.
// It does not ask whether a child is active.
bool HasCaption(const GameObject& go) {
  const auto* label = go.GetComponent<platform::UILabel>();
  const auto* text = go.GetComponent<platform::Text>();
  if ((label && !label->text.empty()) || (text && !text->text.empty())) return true;
  for (const platform::Transform* child : go.transform().children()) {
    if (HasCaption(child->gameObject())) return true;
  }
  return false;
}

// The same walk for pictures. A sprite or an image counts only with a symbol set, so a plain
// coloured background is no face.
bool HasSymbol(const GameObject& go) {
  const auto* sprite = go.GetComponent<platform::UISprite>();
  const auto* image = go.GetComponent<platform::UiImage>();
  const auto* texture = go.GetComponent<platform::UITexture>();
  if ((sprite && sprite->symbol != PictureSymbol::None) || (image && image->symbol != PictureSymbol::None))
    return true;
  // A texture may also carry its own pixels, which count as a picture without a symbol.
  if (texture && (texture->symbol != PictureSymbol::None || texture->pixels())) return true;
  for (const platform::Transform* child : go.transform().children()) {
    if (HasSymbol(child->gameObject())) return true;
  }
  return false;
}

TEST(ButtonFaces, EveryButtonOfEverySceneHasASymbolOrACaption) {
  const platform::SceneRegistry& registry = platform::SceneRegistry::Global();
  // With an empty registry the loop would check nothing and the test would pass.
  ASSERT_GT(registry.count(), 0);
  for (int i = 0; i < registry.count(); ++i) {
    const std::string scene(registry.NameAt(i));
    platform::testing::Harness h;
    ASSERT_TRUE(h.LoadScene(scene)) << scene;
    std::vector<GameObject*> buttons;
    std::vector<platform::UIButton*> toolkit;
    std::vector<platform::Button*> engineUi;
    // The flag takes in inactive objects too, so buttons on closed panels are checked without
    // opening them. Both button kinds go into one list and follow the same rule.
    h.engine().FindObjectsOfType(toolkit, true);
    h.engine().FindObjectsOfType(engineUi, true);
    for (auto* b : toolkit) buttons.push_back(&b->gameObject());
    for (auto* b : engineUi) buttons.push_back(&b->gameObject());
    for (GameObject* button : buttons) {
      EXPECT_TRUE(HasSymbol(*button) || HasCaption(*button)) << scene << ": " << button->name;
    }
  }
}

}  // namespace
