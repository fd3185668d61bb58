// One name per mini-game: the game's own start screen and the house's list of apps say what the hub's
// button says; and the promotion pager is called what the buttons that open it say.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/harness.h"
#include "shell/mini_game_titles.h"
#include "shell/scene_names.h"
#include "shell/widgets/promo_pager_layout.h"

namespace {

using platform::testing::Harness;

struct TitleCase {
  const char* scene;
  // The label its start screen shows its name on.
  const char* title;
};

TEST(GameNames, EachGamesStartScreenShowsTheNameTheHubGivesIt) {
  const TitleCase kCases[] = {
      {SceneNames::kGameMemory, "GameTitle"}, {SceneNames::kGameDrawLineMenu, "MenuTitle"},
      {SceneNames::kGameHop, "Title"},        {SceneNames::kGameVeer, "Title"},
      {SceneNames::kGameJump, "StartTitle"},  {SceneNames::kGameMath, "MenuTitle"}};
  for (const TitleCase& c : kCases) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(c.scene));
    EXPECT_EQ(h.TextOf(c.title), scenes::MiniGameTitleOf(c.scene)) << c.scene;
  }
}

TEST(GameNames, TheHousesListOfAppsNamesTheGamesAsTheHubDoes) {
  const TitleCase kCases[] = {
      {SceneNames::kGameHop, "app_hop Name"},           {SceneNames::kGameVeer, "app_veer Name"},
      {SceneNames::kGameDrawLineMenu, "app_draw Name"}, {SceneNames::kGameBreakOut, "app_bricks Name"},
      {SceneNames::kGameJump, "app_jumper Name"},       {SceneNames::kGameMath, "app_quiz Name"}};
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameScene));
  for (const TitleCase& c : kCases) EXPECT_EQ(h.TextOf(c.title), scenes::MiniGameTitleOf(c.scene)) << c.scene;
}

TEST(GameNames, ThePagerIsCalledWhatTheButtonsThatOpenItSay) {
  for (const auto& [scene, button] : {std::pair{SceneNames::kGameScene, "MoreFullButton Label"},
                                      std::pair{SceneNames::kGames, "MoreAppsButton Label"}}) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(scene));
    EXPECT_EQ(h.TextOf(button), scenes::kPromoPagerTitle) << scene;
    EXPECT_EQ(h.TextOf("PagerTitle"), scenes::kPromoPagerTitle) << scene;
  }
}

}  // namespace
