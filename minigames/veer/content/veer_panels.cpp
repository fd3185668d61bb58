// The runner's panels on the toolkit UI: the start screen with the garage (the pause panel), the tap surface
// and the HUD, the result with its way to the video offer, the exit question and the video offer. The
// labels the controller writes are wired into it.
#include <array>
#include <string>

#include "minigames/shared/minigame_pieces.h"
#include "minigames/shared/panels/panel_card.h"
#include "minigames/shared/panels/question_panel.h"
#include "minigames/shared/panels/result_lines.h"
#include "minigames/shared/panels/score_labels.h"
#include "minigames/shared/panels/video_offer.h"
#include "minigames/shared/shown_text.h"
#include "minigames/veer/content/veer_scene.h"
#include "minigames/veer/veer_game_controller.h"
#include "minigames/veer/veer_panel_behaviours.h"
#include "minigames/veer/veer_scene_behaviours.h"
#include "minigames/veer/veer_shop.h"
#include "models/palette.h"
#include "platform/core/engine.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"
#include "shell/widgets/symbol_text.h"

namespace scenes::veer_scene {

using namespace hub_widgets;
using namespace minigame_panels;
using minigame_pieces::FullScreenPanel;
using platform::Color;
using platform::GameObject;

namespace {

const Color kCard{1.0f, 0.97f, 0.9f, 0.96f};
// Green marks the answers that keep the player driving (Drive, Again, the exit question's No),
// orange the ones that leave or decline, blue the way to the video. A new button should take its
// colour by that rule.
const Color kGo{0.56f, 0.86f, 0.45f, 1};
const Color kLeave{0.98f, 0.8f, 0.5f, 1};
const Color kVideo{0.62f, 0.78f, 1.0f, 1};
// Both are black with partial alpha, so the road still shows through the veil and behind the HUD's
// numbers.
const Color kDim{0, 0, 0, 0.45f};
const Color kHudTile{0, 0, 0, 0.35f};
const Color kGold{1, 0.85f, 0.3f, 1};

// One row of the garage. The name, caption, tint and cabin size only shape the card, while
// lockState, price and key go unchanged into the shop's ShopItem.
struct Offer {
  const char* name;
  const char* caption;
  Color tint;
  int lockState, price;
  const char* key;
  platform::Vec2 cabin;  // the cabin's size on the card: a van is tall, a racer low
};

const Color kTyre{0.15f, 0.15f, 0.17f, 1};
const Color kGlass{0.7f, 0.88f, 1, 1};

// A side view of the vehicle in its own paint, so the card shows what it sells.
void CarPicture(platform::Scene& scene, GameObject& card, const Offer& o) {
  // The body is 28 tall around y 18, so its top edge is at 32 and its bottom edge at 4. The cabin
  // and the wheels are placed from those edges.
  Tile(scene, card, "Body", "", {0, 18}, {92, 28}, o.tint, 4);
  // The centre is half the cabin's height above the body's top, so a cabin of any height rests on
  // the body: the van's 34 gives a centre of 49 and a lower edge of 32.
  Tile(scene, card, "Cabin", "", {-6, 32 + o.cabin.y / 2}, o.cabin, o.tint, 4);
  // The glass is 14 narrower and 12 lower than the cabin, so a cabin must be larger than 14 x 12.
  // The racer's 44 x 16 leaves a slit of 30 x 4, the van's 80 x 34 a window of 66 x 22.
  Tile(scene, card, "Window", "", {-6, 34 + o.cabin.y / 2}, o.cabin - platform::Vec2(14, 12), kGlass, 4);
  Tile(scene, card, "WheelBack", "", {-26, 2}, {22, 22}, kTyre, 4);
  Tile(scene, card, "WheelFront", "", {26, 2}, {22, 22}, kTyre, 4);
}

// The garage on the start screen: a button per vehicle with its price until it is bought, paid from the
// runner's own money.
void AddGarage(platform::Scene& scene, GameObject& panel, VeerGameController& controller) {
  // The garage's card, labels and buttons all hang under this one object, which VeerGarage
  // receives as its shopArea.
  GameObject& area = scene.CreateGameObject("ShopArea", &panel.transform());
  area.AddComponent<platform::UIWidget>();
  AddPanelCard(scene, area, {.tile = {"ShopCard", "tile_shop", {300, 10}, {580, 460}, kCard}, .depth = 1},
               {{"ShopTitle", "Garage", {300, 195}, {520, 50}, 36}});
  GameObject& shopObject = scene.CreateGameObject("Shop", &area.transform());
  auto* shop = shopObject.AddComponent<GameVeer::VeerShop>();
  // Set against the prices below, 500 covers the van (300) or the taxi (500) but not both, and the
  // jeep (800) is 300 short, which is twelve gems at kGemMoney each.
  shop->moneyLeft = 500;
  // The same sign ends the gem hint at the foot of the card, so change the two together.
  shop->moneyTextSuffix = " \u25C6";
  Caption(scene, area, "MoneyCaption", "Money", {230, 148}, {160, 40}, 28, kInk, 2);
  shop->coinsText = Caption(scene, area, "TextMoney", "", {360, 148}, {160, 40}, 30, kInk, 2).gameObject();
  // The fund sits on the controller's object because a gem's touch rule addresses its "AddMoney"
  // to "GameController". The pointer takes it from there to the shop, which lives under the start
  // screen.
  controller.gameObject().AddComponent<GameVeer::VeerGarageFund>()->shop = shop;
  auto* garage = shopObject.AddComponent<GameVeer::VeerGarage>();
  garage->shop = shop;
  garage->game = controller;
  garage->shopArea = area;
  // The rows must keep the order of kRides in veer_scene.cpp, because a button hands on only its
  // index: row 2 has to be the taxi in both. The tints repeat the paints of that table too. The
  // racer alone has lock state 1 and price 0.
  const std::array<Offer, 4> offers{
      {{"Vehicle0", "Racer", models::palette::kToyRed, 1, 0, "Van0Unlock", {44, 16}},
       {"Vehicle1", "Van", models::palette::kToyBlue, 0, 300, "Van1Unlock", {80, 34}},
       {"Vehicle2", "Taxi", models::palette::kToyYellow, 0, 500, "Van2Unlock", {56, 24}},
       {"Vehicle3", "Jeep", models::palette::kToyGreen, 0, 800, "Van3Unlock", {60, 30}}}};
  // Four buttons 118 wide at steps of 130 stand at 105, 235, 365 and 495, which centres the row on
  // the card's middle at 300 and leaves gaps of 12. A fifth vehicle needs a new start and step to
  // fit the 580 wide card.
  float x = 105;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const Offer& o = offers[i];
    platform::UIButton& button = Button(scene, area, o.name, "", "", "", {x, 30}, {118, 130}, Color::White(),
                                        3, Call(shopObject, "Pick", std::to_string(i)));
    CarPicture(scene, button.gameObject(), o);
    Caption(scene, button.gameObject(), "TextName", o.caption, {0, -42}, {110, 30}, 24, kInk, 5);
    // The place is relative to the button, whose lower edge is at -65, so the price stands below
    // the button on the card itself. It starts empty, as its text depends on the state of the
    // shop.
    Caption(scene, button.gameObject(), "TextPrice", "", {0, -88}, {124, 34}, 24, kInk, 5);
    // Items are appended in the same loop that numbers the buttons, so the index sent with "Pick"
    // is also the item's place in shopItems.
    shop->shopItems.push_back(GameVeer::Types::ShopItem{button.gameObject(), o.lockState, o.price, o.key});
    x += 130;
  }
  Caption(scene, area, "ShopHint", "Tap a vehicle to buy it or to drive it.", {300, -130}, {540, 34}, 22,
          kInk, 2);
  // The number comes from kGemMoney, which the gem pickup pays out as well, so the hint and the
  // payment cannot drift apart.
  Caption(scene, area, "GemHint", "Every gem on the road adds " + std::to_string(kGemMoney) + " \u25C6.",
          {300, -165}, {540, 34}, 22, kInk, 2);
}

GameObject& AddStartScreen(platform::Scene& scene, GameObject& root, VeerGameController& controller,
                           GameObject& controllerObject) {
  // The panels' depths form one stack: the tap surface 0, the HUD 5, this screen 10, the result
  // 20, the two questions 30. A new panel needs a depth that fits between what it covers and what
  // must cover it.
  GameObject& panel = FullScreenPanel(scene, root, "PausePanel", 10);
  AddPanelCard(
      scene, panel,
      {.tile = {"StartCard", "tile_start", {-300, 10}, {540, 460}, kCard, platform::PictureSymbol::Play},
       .depth = 1},
      {{"Title", "Turning Path", {-300, 175}, {500, 80}, 58},
       {"HowTo", "The car drives by itself: tap, click", {-300, 112}, {500, 32}, 24},
       {"HowTo2", "or press Space to turn at each corner.", {-300, 80}, {500, 32}, 24}});
  platform::UILabel& start = Caption(scene, panel, "TextStart", "", {-300, 36}, {500, 40}, 28, kInk, 2);
  start.gameObject().AddComponent<GameVeer::VeerTextByPlatform>();
  platform::UIButton& play =
      Button(scene, panel, "PlayButton", "tile_go", "Drive", "", {-300, -60}, {300, 120}, kGo, 3,
             Call(controllerObject, "Unpause"), platform::PictureSymbol::Play);
  play.gameObject().AddComponent<platform::Focusable>()->shortcut = "pause";
  auto* screen = panel.AddComponent<VeerPauseScreen>();
  screen->game = controller;
  // One panel serves as start and pause screen, so each label comes with three wordings to choose
  // from. The labels are found by object name and dereferenced at once: "PlayButton Label" is the
  // child that Button makes for "PlayButton", and renaming the button means changing it here too.
  screen->texts = {
      {*minigames_shared::Child(panel, "Title"), "Turning Path", "Paused", "Back on the road"},
      {*minigames_shared::Child(play.gameObject(), "PlayButton Label"), "Drive", "Drive on", ""}};
  screen->startParts = {start.gameObject()};
  // The toggle dims its own button while the sound is off.
  platform::UIButton& sound = Button(scene, panel, "SoundButton", "", "\u266A Sound", "", {-420, -170},
                                     {200, 60}, Color(0.8f, 0.85f, 1, 1), 3, platform::UiBinding{});
  // The sound object is the controller's, because the AudioSource with the music sits there.
  sound.gameObject().AddComponent<GameVeer::VeerToggleSound>()->soundObject = controllerObject;
  // The button calls a behaviour on itself, and that object exists only once Button has returned.
  // That is why it was made with an empty binding, which is filled in here.
  sound.binding = Call(sound.gameObject(), "ToggleSound");
  Button(scene, panel, "GamesButton", "tile_leave", "\u25C0 Games", "", {-180, -170}, {220, 60}, kLeave, 3,
         Call(controllerObject, "ExitLittleGame"));
  AddGarage(scene, panel, controller);
  return panel;
}

// Turns the whole screen into one button: an invisible 1280 x 720 sprite catches the tap and its
// behaviour passes it to the controller's object. At depth 0 it lies under the HUD, so the pause
// and exit buttons stay in front of it.
GameObject& AddTapSurface(platform::Scene& scene, GameObject& root, GameObject& controllerObject) {
  GameObject& panel = FullScreenPanel(scene, root, "TapPanel", 0);
  platform::UISprite& surface =
      Tile(scene, panel, "TapSurface", "", {0, 0}, {1280, 720}, Color(0, 0, 0, 0), 0);
  // The sprite has no visible pixels, so it has to be marked as a target for pointer hits
  // explicitly.
  surface.raycastTarget = true;
  surface.gameObject().AddComponent<GameVeer::VeerTapSurface>()->target = controllerObject;
  Caption(scene, panel, "TapHint", "Tap as the car reaches a corner", {0, -320}, {600, 40}, 26,
          Color(1, 1, 1, 0.85f), 1);
  return panel;
}

GameObject& AddHud(platform::Scene& scene, GameObject& root, VeerGameController& controller,
                   GameObject& controllerObject) {
  GameObject& hud = FullScreenPanel(scene, root, "GamePanel", 5);
  // The running score is a bare number: its caption has neither a name nor a text, and the look
  // leaves the caption out. The best score and the coins beside it have both.
  controller.label_score = AddScoreLabel(
      scene, hud, {"ScoreTile", "", "ScoreLabel"}, "", {0, 300},
      {.plate = {"", {240, 100}, kHudTile}, .number = {{0, 0}, {240, 90}, 72, Color::White()}, .depth = 1});
  controller.label_bestscore =
      AddScoreLabel(scene, hud, {"BestTile", "BestCaption", "BestLabel"}, "Best", {-500, 310},
                    {.plate = {"", {230, 70}, kHudTile},
                     .caption = {{-55, 0}, {100, 50}, 26, Color::White()},
                     .number = {{40, 0}, {130, 60}, 40, Color::White()},
                     .depth = 1});
  controller.label_coin =
      AddScoreLabel(scene, hud, {"CoinTile", "CoinCaption", "CoinLabel"}, symbol_text::kCoins, {-500, 230},
                    {.plate = {"", {230, 70}, kHudTile},
                     .caption = {{-50, 0}, {120, 50}, 24, kGold},
                     .number = {{45, 0}, {120, 60}, 40, kGold},
                     .depth = 1});
  platform::UIButton& pause =
      Button(scene, hud, "PauseButton", "tile_pause", "", "", {580, 300}, {90, 90}, kCard, 2,
             Call(controllerObject, "Pause"), platform::PictureSymbol::Pause);
  // The Pause key (a gamepad's Start) pauses, and on the pause screen plays on.
  pause.gameObject().AddComponent<platform::Focusable>()->shortcut = "pause";
  // Leaving in the middle of a run goes through "ButtonIsExitGame", not straight to
  // "ExitLittleGame" as on the start and result screens, because here a run would be lost.
  Button(scene, hud, "ExitButton", "btn_close", "", "", {580, 200}, {80, 80}, Color::White(), 2,
         Call(controllerObject, "ButtonIsExitGame"), platform::PictureSymbol::Close);
  return hud;
}

// Needs controller.pauseCanvas to be set already, as it reads the VeerPauseScreen from that panel,
// and takes the finished offer panel as an argument. AddPanels therefore calls it after both.
GameObject& AddResult(platform::Scene& scene, GameObject& root, VeerGameController& controller,
                      GameObject& controllerObject, GameObject& offer) {
  GameObject& panel = FullScreenPanel(scene, root, "ResultPanel", 20);
  AddPanelCard(
      scene, panel,
      {.veil = {"Veil", kDim}, .tile = {"ResultCard", "tile_result", {0, 10}, {600, 470}, kCard}, .depth = 1},
      {{"ResultTitle", "", {0, 180}, {560, 80}, 60}});
  // Caption and number are each 200 wide, centred at -100 and 100, so they meet in the middle of
  // the card.
  const ScoreLabelLook line{
      .caption = {{-100, 0}, {200, 50}, 32, kInk}, .number = {{100, 0}, {200, 50}, 40, kInk}, .depth = 2};
  ScoreLabelLook coinLine = line;
  coinLine.caption.color = coinLine.number.color = Color(0.75f, 0.5f, 0.05f, 1);
  // The rows stand at y 105, 55 and 5, above the continue button, whose upper edge is at -40. The
  // returned numbers follow the order of the rows, which the indices below rely on.
  const auto numbers = AddResultLines(scene, panel, {.first = {0, 105}, .step = {0, -50}, .look = line},
                                      {{"ScoreCaption", "YouScore", "Score"},
                                       {"BestCaption", "YouBest", "Best"},
                                       {"CoinCaption", "YouCoin", symbol_text::kCoins, &coinLine}});
  controller.youscore = *numbers[0];
  // Despite its name, this field holds the number of the "Best" row; the coins of the run are in
  // youcoin.
  controller.youbestcoin = *numbers[1];
  controller.youcoin = *numbers[2];
  auto* result = panel.AddComponent<VeerResultPanel>();
  result->game = controller;
  result->pauseScreen = controller.pauseCanvas.get()->GetComponent<VeerPauseScreen>();
  result->title = *minigames_shared::Child(panel, "ResultTitle");
  result->crashedTitle = "Crash!";
  result->stoppedTitle = "You stopped";
  result->offerPanel = offer;
  // "OpenOffer" goes to this panel, where the VeerResultPanel sits, not to the controller like the
  // two buttons below. The panel keeps the button's object so that it can act on it.
  result->continueButton = Button(scene, panel, "ContinueButton", "tile_offer", "\u25B6 Continue (video)", "",
                                  {0, -75}, {380, 70}, kVideo, 3, Call(panel, "OpenOffer"))
                               .gameObject();
  Button(scene, panel, "RestartButton", "tile_go", "\u21BB Again", "", {-140, -165}, {240, 76}, kGo, 3,
         Call(controllerObject, "GameMainRestart"));
  Button(scene, panel, "LeaveButton", "tile_leave", "\u25C0 Games", "", {140, -165}, {240, 76}, kLeave, 3,
         Call(controllerObject, "ExitLittleGame"));
  return panel;
}

// The questions: a card over a veil with a title, a line of text and two answers sent to the controller.
PanelCard QuestionCard() {
  return {.veil = {"Veil", kDim}, .tile = {"Card", "", {0, 0}, {600, 320}, kCard}, .depth = 1};
}

PanelText QuestionTitle(const char* title) {
  return {"Title", title, {0, 90}, {560, 70}, 48};
}

PanelText QuestionText(const char* text) {
  return {"Text", text, {0, 35}, {560, 36}, 24};
}

Answers QuestionAnswers(Answer left, Answer right) {
  return {
      .left = std::move(left), .right = std::move(right), .at = {-130, -70}, .size = {230, 76}, .depth = 3};
}

}  // namespace

// The order matters: the start screen and the offer come before the result, which uses both. Each
// panel is stored in the controller as soon as it is built.
void AddPanels(platform::Scene& scene, VeerGameController& controller, GameObject& controllerObject) {
  GameObject& root = shell_ui::AddToolkitRoot(scene);
  controller.canvesgame = AddTapSurface(scene, root, controllerObject);
  controller.gameCanvas = AddHud(scene, root, controller, controllerObject);
  controller.pauseCanvas = AddStartScreen(scene, root, controller, controllerObject);
  GameObject& offer = FullScreenPanel(scene, root, "VideoOfferPanel", 30);
  // The video question has its own builder, and its "Watch" answer names no method, unlike the
  // other three answers. "VedioAdsClose" is looked up as written, so its spelling must match the
  // controller's.
  AddVideoOffer(scene, offer, controllerObject, QuestionCard(),
                {QuestionTitle("Keep driving?"), QuestionText("Watch a video and drive on from the crash.")},
                QuestionAnswers({"WatchButton", "tile_offer", "\u25B6 Watch", kVideo},
                                {"NoThanksButton", "tile_leave", "No thanks", kLeave, "VedioAdsClose"}));
  controller.adsCanvase = offer;
  controller.gameresultCanvas = AddResult(scene, root, controller, controllerObject, offer);
  GameObject& leave = FullScreenPanel(scene, root, "ExitPanel", 30);
  AddQuestion(scene, leave, controllerObject, QuestionCard(),
              {QuestionTitle("Stop driving?"), QuestionText("The run ends and shows its result.")},
              QuestionAnswers({"YesButton", "tile_leave", "Yes", kLeave, "ButtonYes"},
                              {"NoButton", "tile_go", "No", kGo, "ButtonNo"}));
  controller.gameisexitCanvas = leave;
  // The two questions are switched off only after their cards and buttons are complete. The other
  // panels are left as they were built.
  offer.SetActive(false);
  leave.SetActive(false);
}

}  // namespace scenes::veer_scene
