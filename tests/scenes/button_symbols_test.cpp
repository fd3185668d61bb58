// Buttons without a caption of their own show a symbol, so the player can tell what they do.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"

namespace {

using platform::PictureSymbol;

// Each row names a scene, a button in it and the exact symbol expected, so a wrong symbol fails as
// well as a missing one. A new button without a caption needs a row here to have its symbol
// pinned.
TEST(ButtonSymbols, IconOnlyButtonsShowWhatTheyDo) {
  struct Case {
    const char* scene;
    const char* button;
    PictureSymbol symbol;
  } cases[] = {
      {SceneNames::kGames, "MoreClose", PictureSymbol::Close},
      {SceneNames::kGames, "PagerPrevious", PictureSymbol::Back},
      {SceneNames::kGames, "PagerNext", PictureSymbol::Play},
      {SceneNames::kGames, "PagerClose", PictureSymbol::Close},
      {SceneNames::kGameHop, "PauseButton", PictureSymbol::Pause},
      {SceneNames::kGameVeer, "PauseButton", PictureSymbol::Pause},
      {SceneNames::kGameVeer, "ExitButton", PictureSymbol::Close},
      {SceneNames::kGameJump, "CloseButton", PictureSymbol::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button);
    platform::testing::Harness h;
    ASSERT_TRUE(h.LoadScene(c.scene));
    // Looks among inactive objects as well, so a row may name a button whose panel is still closed
    // after loading.
    platform::GameObject* button = h.FindIncludingInactive(c.button);
    ASSERT_NE(button, nullptr);
    // The symbol must sit on the button object's own sprite. One on a child is not found here.
    const auto* sprite = button->GetComponent<platform::UISprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->symbol, c.symbol);
  }
}

}  // namespace
