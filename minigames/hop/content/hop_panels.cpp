// The hopper's panels on the toolkit UI: the start screen with the character shop (the pause panel), the
// in-game HUD, game over and victory. Texts the game writes are named as the controller looks them up.
#include <array>
#include <string>

#include "minigames/hop/content/hop_characters.h"
#include "minigames/hop/content/hop_scene.h"
#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_load_level.h"
#include "minigames/hop/hop_pause_screen.h"
#include "minigames/hop/hop_scene_behaviours.h"
#include "minigames/hop/hop_shop.h"
#include "minigames/shared/panels/panel_card.h"
#include "minigames/shared/panels/score_labels.h"
#include "minigames/shared/shown_text.h"
#include "platform/core/engine.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/mini_game_titles.h"
#include "shell/scene_names.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"

namespace scenes::hop_scene {

using namespace hub_widgets;
using namespace minigame_panels;
using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

// Builds the toolkit UI for one hopper scene and wires it to the game controller. Each panel hangs
// from a common root, and its widgets reach the game in two ways: buttons carry a named call to an
// object, and labels the game writes are either stored in controller fields or found later by
// child name. AddPanels ties the parts together and stores the four panels as the controller's
// canvases. Nothing here hides a panel; the controller's Start does that and fills the blank score
// and lives labels.
const Color kCard{1.0f, 0.97f, 0.9f, 0.96f};
const Color kGo{0.56f, 0.86f, 0.45f, 1};
const Color kLeave{0.98f, 0.8f, 0.5f, 1};
const Color kMode{0.62f, 0.78f, 1.0f, 1};
const Color kWhiteInk{1, 1, 1, 1};

// An empty widget that groups a whole screen, so that one SetActive on it shows or hides
// everything built under it.
GameObject& Panel(platform::Scene& scene, GameObject& root, const char* name) {
  GameObject& panel = scene.CreateGameObject(name, &root.transform());
  panel.AddComponent<platform::UIWidget>();
  return panel;
}

// The character shop on the start screen: a button per character with its portrait, its name and its price
// until it is bought.
GameObject& AddShop(platform::Scene& scene, GameObject& panel, GameObject& controllerObject) {
  GameObject& parent = Panel(scene, panel, "ShopArea");
  AddPanelCard(scene, parent, {.tile = {"ShopCard", "tile_shop", {300, 10}, {560, 440}, kCard}, .depth = 0},
               {{"ShopTitle", "Pick your plush", {300, 190}, {520, 50}, 34}});
  // The shop behaviour sits on its own object, because the item buttons address their BuyItem call
  // to it and not to the controller.
  GameObject& shopObject = scene.CreateGameObject("Shop", &parent.transform());
  auto* shop = shopObject.AddComponent<GameHop::HopShop>();
  shop->coinsText = Caption(scene, parent, "TextCoins", "", {300, 140}, {520, 40}, 28, kInk, 1).gameObject();
  struct Offer {
    const char* name;
    int lockState, price;
    const char* key;
  };
  // Row i belongs to kCharacters[i], and the controller's playerObjects are made from that same
  // array in the same order, so the three must stay in step. A further character would still
  // compile here, but its row would hold null names: add the row together with the character.
  const std::array<Offer, hop_characters::kCharacters.size()> offers{{{"Item0", 1, 0, "HopBunnyUnlock"},
                                                                      {"Item1", 0, 100, "HopBearUnlock"},
                                                                      {"Item2", 0, 150, "HopMintUnlock"}}};
  // Tile centres fall at 130, 300 and 470, symmetric about the card's middle at 300. Tiles are 150
  // wide and the step is 170, which leaves a gap of 20.
  float x = 130;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const Offer& o = offers[i];
    const hop_characters::Character& plush = hop_characters::kCharacters[i];
    // The button sends its own index as text, so "1" buys the second offer. That works because
    // shopItems is filled in the same loop and order.
    platform::UIButton& button = Button(scene, parent, o.name, "tile_character", "", "", {x, 10}, {150, 170},
                                        Color::White(), 2, Call(shopObject, "BuyItem", std::to_string(i)));
    GameObject& tile = button.gameObject();
    // On a face of the tile's own colour, so that only the plush shows.
    platform::UISprite& portrait = Tile(
        scene, tile, "Portrait", "tile_character", {0, 20}, {150, 140}, Color::White(), 3,
        plush.longEars ? platform::PictureSymbol::LongEaredPlush : platform::PictureSymbol::RoundEaredPlush);
    // The picture takes the same three colours that the hopper's model is built with, so the plush
    // in the shop matches the one in play.
    portrait.symbolPaint = platform::SymbolPaint{plush.colors.fur, plush.colors.belly, plush.colors.ears};
    Caption(scene, tile, "TextName", plush.name, {0, -42}, {140, 28}, 22, kInk, 4);
    Caption(scene, tile, "TextPrice", "", {0, -67}, {140, 28}, 22, kInk, 4);
    shop->shopItems.push_back(
        GameHop::Types::ShopItem{tile, o.lockState, o.price, o.key, portrait.gameObject()});
    x += 170;
  }
  // Restart loads the scene again, and the controller's Start then reads CurrentPlayer and puts
  // that plush in play.
  Button(scene, parent, "PlayChosenButton", "tile_go", "Play as this plush", "", {300, -150}, {380, 70}, kGo,
         2, Call(controllerObject, "Restart"));
  return parent;
}

GameObject& AddStartScreen(platform::Scene& scene, GameObject& root, GameObject& controllerObject,
                           HopVariant variant) {
  // The race scene is the Victory variant. The flag picks the title, the hint and which scene the
  // mode button leads to, which is the one not being shown.
  const bool race = variant == HopVariant::Victory;
  GameObject& panel = Panel(scene, root, "PausePanel");
  // Title and HowTo2 are looked up by these names further down and dereferenced without a check,
  // so a rename has to be made in both places.
  AddPanelCard(
      scene, panel,
      {.tile = {"StartCard", "tile_start", {-300, 10}, {520, 440}, kCard, platform::PictureSymbol::Play},
       .depth = 0},
      {{"Title", "", {-300, 175}, {480, 80}, 60},
       {"HowTo", "Arrows / WASD or swipe to hop", {-300, 118}, {480, 32}, 24},
       {"HowTo2", "", {-300, 86}, {480, 32}, 22}});
  platform::UILabel& start = Caption(scene, panel, "TextStart", "", {-300, 44}, {480, 40}, 28, kInk, 1);
  start.gameObject().AddComponent<GameHop::HopTextByPlatform>();
  // The same button starts the first run and resumes a paused one: both are Unpause, and
  // HopPauseScreen changes the label.
  platform::UIButton& play =
      Button(scene, panel, "PlayButton", "tile_go", "Play", "", {-300, -45}, {300, 110}, kGo, 2,
             Call(controllerObject, "Unpause"), platform::PictureSymbol::Play);
  play.gameObject().AddComponent<platform::Focusable>()->shortcut = "pause";
  // The other way to play, in the place the pause screen gives to quitting.
  platform::UIButton& mode =
      Button(scene, panel, "ModeButton", "tile_offer", race ? "\u221E Endless" : "\u2691 Race", "",
             {-410, -155}, {200, 64}, kMode, 2,
             Call(controllerObject, "LoadLevel", race ? SceneNames::kGameHop : SceneNames::kGameHopRace));
  // This button has the same place and size as ModeButton. They don't clash because one is listed
  // in startParts and the other in runParts, so keep them in separate lists.
  platform::UIButton& quit = Button(scene, panel, "QuitButton", "tile_go", "Cash in", "", {-410, -155},
                                    {200, 64}, kGo, 2, Call(controllerObject, "ShowOver"));
  Button(scene, panel, "GamesButton", "tile_leave", "\u25C0 Games", "", {-190, -155}, {200, 64}, kLeave, 2,
         Call(controllerObject, "MainMenu"));
  auto* screen = panel.AddComponent<HopPauseScreen>();
  // Each entry pairs a label with its words before the run and its words while paused, such as
  // "Play" and "Resume".
  screen->texts = {
      {*minigames_shared::Child(panel, "Title"),
       race ? "Race to the flag" : scenes::MiniGameTitleOf(SceneNames::kGameHop), "Paused", ""},
      {*minigames_shared::Child(panel, "HowTo2"),
       race ? "Hop to the flag ahead of the red line!" : "Keep ahead of the red line behind you!",
       "Cash in: your score and a third more", ""},
      {*minigames_shared::Child(play.gameObject(), "PlayButton Label"), "Play", "Resume", ""}};
  // AddShop builds the shop at this point and returns its area, so the whole shop is switched as
  // one part along with the start hint and the mode button.
  screen->startParts = {start.gameObject(), mode.gameObject(), AddShop(scene, panel, controllerObject)};
  screen->runParts = {quit.gameObject()};
  return panel;
}

GameObject& AddHud(platform::Scene& scene, GameObject& root, GameObject& controllerObject,
                   GameHop::HopGameController& controller) {
  // The score and lives labels start blank. The controller fills them when its Start applies a
  // change of 0 to each.
  GameObject& hud = Panel(scene, root, "GamePanel");
  controller.scoreText = AddScoreLabel(scene, hud, {"ScoreCard", "", "TextScore"}, "", {-520, 300},
                                       {.plate = {"tile_score", {220, 100}, Color(1, 1, 1, 0.85f)},
                                        .number = {{0, 0}, {220, 90}, 64, kInk},
                                        .depth = 1})
                             .gameObject();
  Caption(scene, hud, "LivesLabel", "\u2665", {-600, 220}, {60, 50}, 40, Color(0.9f, 0.25f, 0.35f, 1), 1);
  controller.livesText =
      Caption(scene, hud, "TextLives", "", {-550, 220}, {60, 50}, 36, kInk, 1).gameObject();
  platform::UIButton& pause =
      Button(scene, hud, "PauseButton", "tile_pause", "", "", {580, 300}, {90, 90}, kCard, 2,
             Call(controllerObject, "Pause"), platform::PictureSymbol::Pause);
  // The Pause key (a gamepad's Start) pauses, and on the pause screen plays on.
  pause.gameObject().AddComponent<platform::Focusable>()->shortcut = "pause";
  // The game's own music switch; the toggle dims its button while the music is off.
  platform::UIButton& sound = Button(scene, hud, "SoundButton", "tile_sound", "", "", {580, 195}, {90, 90},
                                     kCard, 2, platform::UiBinding{}, platform::PictureSymbol::Music);
  sound.gameObject().AddComponent<GameHop::HopToggleSound>()->soundObject = controllerObject;
  // The binding is set after the button is made because it targets the button's own object, which
  // doesn't exist while Button's arguments are being put together. Until here the button holds an
  // empty binding.
  sound.binding = Call(sound.gameObject(), "ToggleSound");
  // The power-up: double score while its ring drains.
  platform::UISprite& icon =
      Tile(scene, hud, "PowerupIcon", "tile_power", {440, 300}, {110, 90}, Color(0.95f, 0.5f, 0.62f, 1), 1);
  Caption(scene, icon.gameObject(), "PowerupText", "x2", {0, 8}, {110, 60}, 40, kWhiteInk, 3);
  // ActivatePowerup finds this child by the name FillAmount under the icon and sets its fill to
  // the share of time left, so it has to stay a child of the icon with that name.
  platform::UISprite& fill =
      Tile(scene, icon.gameObject(), "FillAmount", "", {0, -34}, {96, 12}, Color(1, 0.9f, 0.3f, 1), 2);
  fill.type = platform::SpriteType::Filled;
  // Index 0 is the one record with an icon on the HUD, and ActivatePowerup turns down an index
  // past the end. resize keeps a record that is already there and drops those after the first.
  controller.powerups.resize(1);
  controller.powerups[0].icon = icon.gameObject();
  return hud;
}

// Game over and victory: the result texts and the ways on.
GameObject& AddResults(platform::Scene& scene, GameObject& root, GameObject& controllerObject,
                       const char* name, const char* title, bool coins) {
  // Shared by both ends of a run. ShowResults looks up TextScore and TextHighScore by name and
  // skips a label it can't find, so a renamed label would stay blank without an error.
  GameObject& panel = Panel(scene, root, name);
  AddPanelCard(scene, panel, {.tile = {"ResultCard", "tile_result", {0, 0}, {560, 460}, kCard}, .depth = 0},
               {{"Title", title, {0, 170}, {520, 80}, 60},
                {"TextScore", "", {0, 90}, {520, 50}, 40},
                {"TextHighScore", "", {0, 35}, {520, 46}, 34}});
  // The game over paths write TextCoin and Victory doesn't, so the victory panel goes without the
  // label instead of showing an empty one.
  if (coins) Caption(scene, panel, "TextCoin", "", {0, -18}, {520, 44}, 32, Color(0.75f, 0.5f, 0.05f, 1), 1);
  Button(scene, panel, "RestartButton", "tile_go", "Hop again", "", {-130, -140}, {230, 80}, kGo, 2,
         Call(controllerObject, "Restart"));
  Button(scene, panel, "GamesButton", "tile_leave", "\u25C0 Games", "", {130, -140}, {230, 80}, kLeave, 2,
         Call(controllerObject, "MainMenu"));
  return panel;
}

}  // namespace

// Has to run before the controller's Start, which shows and hides these canvases and writes
// through the label references. BuildHopScene calls it last, once the controller is set up.
void AddPanels(platform::Scene& scene, GameHop::HopGameController& controller, GameObject& controllerObject,
               HopVariant variant) {
  GameObject& root = shell_ui::AddToolkitRoot(scene);
  controller.gameCanvas = AddHud(scene, root, controllerObject, controller);
  controller.pauseCanvas = AddStartScreen(scene, root, controllerObject, variant);
  controller.gameOverCanvas = AddResults(scene, root, controllerObject, "GameOverPanel", "Game over", true);
  controller.victoryCanvas = AddResults(scene, root, controllerObject, "VictoryPanel", "You made it!", false);
}

}  // namespace scenes::hop_scene
