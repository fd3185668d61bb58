// "GameDrawLineMenu": the puzzle's mission list (locks from the saved records) and, once a mission is
// picked, its level table with each level's lock or stars. Both screens have a back button and answer the
// back key: the list leads to the hub, the table back to the list.
#include <string>

#include "minigames/drawline/content/drawline_levels.h"
#include "minigames/drawline/content/drawline_scenes.h"
#include "minigames/drawline/escape_event.h"
#include "minigames/drawline/levels_table.h"
#include "minigames/drawline/mission.h"
#include "minigames/drawline/missions.h"
#include "minigames/drawline/progress_store.h"
#include "minigames/drawline/table_level.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"

namespace scenes::drawline {
namespace {

using namespace hub_widgets;
using platform::Color;
using platform::GameObject;
using platform::Vec2;

// Two screens are built under one toolkit root: the mission list, shown at once, and the level
// table, which starts inactive. The list's tiles are dressed onto the mission objects made from
// the shipped levels, so each tile carries its own level data. Clicks travel as calls bound by
// method name to the screen or tile object. The Missions component holds the table's screen, and
// the table holds a parent and a builder for its level tiles.
const Color kGold{1, 0.82f, 0.2f, 1};

// The widget takes its name from the screen, as in "LevelsScreen Back", so the two back buttons
// stay distinct.
void BackButton(platform::Scene& scene, GameObject& screen) {
  Button(scene, screen, screen.name + " Back", "dl_button", "Back", "", {-520, 300}, {180, 70}, kButton, 5,
         Call(screen, "OnEscapeClick"));
}

void DressMissionButton(platform::Scene& scene, GameObject& missionsScreen, GameObject& mission, int index) {
  const MissionContent& content = kMissions[static_cast<std::size_t>(index)];
  const Vec2 size{250, 250};
  auto* tile = mission.AddComponent<platform::UISprite>();
  // Subtracting 1.5 centres four tiles: their x positions are -427.5, -142.5, 142.5 and 427.5,
  // which leaves 35 units between tiles 250 wide.
  tile->rect.SetAnchored({0.5f, 0.5f}, size, {(static_cast<float>(index) - 1.5f) * 285, -10});
  tile->depth = 2;
  auto* button = mission.AddComponent<platform::UIButton>();
  // The argument is text and counts from 1, like the object names: index 0 sends "1" for
  // Mission-1.
  button->binding = Call(missionsScreen, "OpenMission", std::to_string(index + 1));
  Caption(scene, mission, "Title", "", {0, 30}, {230, 70}, 52, kInk, 3);
  Caption(scene, mission, "Name", "Mission " + std::to_string(index + 1), {0, 95}, {230, 40}, 28, kInk, 3);
  Caption(scene, mission, "Count", std::to_string(content.levels.size()) + " levels", {0, -40}, {230, 36}, 24,
          kInk, 3);
  GameObject& lock =
      Tile(scene, mission, "Lock", "", {0, -90}, {170, 44}, Color(0.1f, 0.1f, 0.15f, 0.8f), 4).gameObject();
  Caption(scene, lock, "LockText", "Locked", {0, 0}, {170, 44}, 24, kLight, 5);
}

void BuildLevelButton(GameObject& root) {
  platform::Scene& scene = root.scene();
  root.tag = "TableLevel";
  auto* tile = root.AddComponent<platform::UISprite>();
  tile->spriteName = "--";  // a plain tile: a name without letters draws no initial
  tile->rect.SetAnchored({0.5f, 0.5f}, {124, 124});
  tile->depth = 2;
  auto* button = root.AddComponent<platform::UIButton>();
  button->binding = Call(root, "Select");
  // A new tile starts locked: the button is off, the title and stars are inactive, and the lock
  // covers the whole tile.
  button->SetIsEnabled(false);
  root.AddComponent<GameDrawLine::TableLevel>();
  Caption(scene, root, "LevelTitle", "", {0, 14}, {120, 60}, 46, kInk, 3).gameObject().SetActive(false);
  GameObject& stars = scene.CreateGameObject("Stars", &root.transform());
  stars.AddComponent<platform::UIWidget>()->rect.SetAnchored({0.5f, 0.5f}, {120, 40}, {0, -36});
  const char* names[3] = {"FirstStar", "SecondStar", "ThirdStar"};
  for (int k = 0; k < 3; ++k) {
    // The stars sit at x -36, 0 and 36, so pictures 32 wide keep a gap of 4, and all three start
    // as unearned.
    Tile(scene, stars, names[k], "star_off", {static_cast<float>(k - 1) * 36, 0}, {32, 32}, Color::White(), 4,
         platform::PictureSymbol::Star);
  }
  stars.SetActive(false);
  // Depths 5 and 6 put the lock and its text above the title at 3 and the stars at 4.
  GameObject& lock =
      Tile(scene, root, "Lock", "", {0, 0}, {124, 124}, Color(0.08f, 0.08f, 0.12f, 0.65f), 5).gameObject();
  Caption(scene, lock, "LockText", "Locked", {0, 0}, {120, 40}, 22, kLight, 6);
}

}  // namespace

void BuildMenuScene(platform::Scene& scene) {
  shell_ui::AddMainCamera(scene, kBackground);
  scene.CreateGameObject("DataManager").AddComponent<GameDrawLine::ProgressStore>();
  GameObject& root = shell_ui::AddToolkitRoot(scene);

  GameObject& levelsScreen = scene.CreateGameObject("LevelsScreen", &root.transform());
  levelsScreen.AddComponent<platform::UIWidget>()->rect.SetStretch({0, 0}, {0, 0});
  // Going back from the table names this same scene: built afresh, it has the table inactive and
  // the mission list showing.
  levelsScreen.AddComponent<GameDrawLine::EscapeEvent>()->sceneName = SceneNames::kGameDrawLineMenu;
  Caption(scene, levelsScreen, "TopTitle", "Mission Title", {0, 290}, {600, 80}, 56, kLight, 2);
  Caption(scene, levelsScreen, "LevelsHint", "Pick a level", {0, 235}, {600, 40}, 28, kGold, 2);
  GameObject& levelsParent = scene.CreateGameObject("Levels", &levelsScreen.transform());
  levelsParent.AddComponent<platform::UIWidget>()->rect.SetAnchored({0.5f, 0.5f}, {900, 450}, {0, -60});
  BackButton(scene, levelsScreen);

  GameObject& missionsScreen = scene.CreateGameObject("MissionsScreen", &root.transform());
  missionsScreen.AddComponent<platform::UIWidget>()->rect.SetStretch({0, 0}, {0, 0});
  Caption(scene, missionsScreen, "MenuTitle", "Draw Line", {0, 280}, {600, 90}, 68, kLight, 2);
  Caption(scene, missionsScreen, "MenuHint", "Join the dots of each colour. Pick a mission!", {0, 215},
          {900, 40}, 28, kGold, 2);
  // This must come before the loop below, which finds the mission objects by the names given here;
  // a name not found is passed over.
  AddMissionObjects(scene, missionsScreen);
  for (int m = 0; m < static_cast<int>(kMissions.size()); ++m) {
    if (platform::Transform* mission = missionsScreen.transform().Find("Mission-" + std::to_string(m + 1))) {
      DressMissionButton(scene, missionsScreen, mission->gameObject(), m);
    }
  }
  BackButton(scene, missionsScreen);
  missionsScreen.AddComponent<GameDrawLine::EscapeEvent>()->sceneName = SceneNames::kGames;
  auto* missions = missionsScreen.AddComponent<GameDrawLine::Missions>();
  missions->levelsScreen = levelsScreen;

  auto* table = levelsScreen.AddComponent<GameDrawLine::LevelsTable>();
  table->levelsParent = levelsParent.transform();
  // The table gets a builder instead of finished tiles, because the number of levels depends on
  // the mission picked.
  table->levelTemplate = {"TableLevel", BuildLevelButton};
  // The screen is switched off once its children and components are in place, so the scene opens
  // on the mission list.
  levelsScreen.SetActive(false);
}

void RegisterScenes(platform::SceneRegistry& registry) {
  registry.Register(SceneNames::kGameDrawLineMenu, BuildMenuScene);
  registry.Register(SceneNames::kGameDrawLine, BuildPlayScene);
}

}  // namespace scenes::drawline
