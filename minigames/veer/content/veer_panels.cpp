// The runner's panels on the toolkit UI: the start screen with the garage (the pause panel), the tap surface
// and the HUD, the result with its way to the video offer, the exit question and the video offer. The
// labels the controller writes are wired into it.
#include <array>
#include <string>

#include "minigames/shared/minigame_pieces.h"
#include "minigames/veer/content/veer_scene.h"
#include "minigames/veer/veer_game_controller.h"
#include "minigames/veer/veer_panel_behaviours.h"
#include "minigames/veer/veer_scene_behaviours.h"
#include "minigames/veer/veer_shop.h"
#include "models/palette.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"

namespace scenes::veer_scene {

using namespace hub_widgets;
using minigame_pieces::FullScreenPanel;
using platform::Color;
using platform::GameObject;

namespace {

const Color kCard{1.0f, 0.97f, 0.9f, 0.96f};
const Color kGo{0.56f, 0.86f, 0.45f, 1};
const Color kLeave{0.98f, 0.8f, 0.5f, 1};
const Color kVideo{0.62f, 0.78f, 1.0f, 1};
const Color kDim{0, 0, 0, 0.45f};
const Color kHudTile{0, 0, 0, 0.35f};
const Color kGold{1, 0.85f, 0.3f, 1};

// A veil over the screen that keeps taps off what lies under a panel.
void Veil(platform::Scene& scene, GameObject& panel) {
  Tile(scene, panel, "Veil", "", {0, 0}, {1280, 720}, kDim, 0).raycastTarget = true;
}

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
  Tile(scene, card, "Body", "", {0, 18}, {92, 28}, o.tint, 4);
  Tile(scene, card, "Cabin", "", {-6, 32 + o.cabin.y / 2}, o.cabin, o.tint, 4);
  Tile(scene, card, "Window", "", {-6, 34 + o.cabin.y / 2}, o.cabin - platform::Vec2(14, 12), kGlass, 4);
  Tile(scene, card, "WheelBack", "", {-26, 2}, {22, 22}, kTyre, 4);
  Tile(scene, card, "WheelFront", "", {26, 2}, {22, 22}, kTyre, 4);
}

// The garage on the start screen: a button per vehicle with its price until it is bought, paid from the
// runner's own money.
void AddGarage(platform::Scene& scene, GameObject& panel, VeerGameController& controller) {
  GameObject& area = scene.CreateGameObject("ShopArea", &panel.transform());
  area.AddComponent<platform::UIWidget>();
  Tile(scene, area, "ShopCard", "tile_shop", {300, 10}, {580, 460}, kCard, 1);
  Caption(scene, area, "ShopTitle", "Garage", {300, 195}, {520, 50}, 36, kInk, 2);
  GameObject& shopObject = scene.CreateGameObject("Shop", &area.transform());
  auto* shop = shopObject.AddComponent<GameVeer::VeerShop>();
  shop->moneyLeft = 500;
  shop->moneyTextSuffix = " \u25C6";
  Caption(scene, area, "MoneyCaption", "Money", {230, 148}, {160, 40}, 28, kInk, 2);
  shop->coinsText = Caption(scene, area, "TextMoney", "", {360, 148}, {160, 40}, 30, kInk, 2).gameObject();
  auto* garage = shopObject.AddComponent<GameVeer::VeerGarage>();
  garage->shop = shop;
  garage->game = controller;
  garage->shopArea = area;
  const std::array<Offer, 4> offers{
      {{"Vehicle0", "Racer", models::palette::kToyRed, 1, 0, "Van0Unlock", {44, 16}},
       {"Vehicle1", "Van", models::palette::kToyBlue, 0, 300, "Van1Unlock", {80, 34}},
       {"Vehicle2", "Taxi", models::palette::kToyYellow, 0, 500, "Van2Unlock", {56, 24}},
       {"Vehicle3", "Jeep", models::palette::kToyGreen, 0, 800, "Van3Unlock", {60, 30}}}};
  float x = 105;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const Offer& o = offers[i];
    platform::UIButton& button = Button(scene, area, o.name, "", "", "", {x, 30}, {118, 130}, Color::White(),
                                        3, Call(shopObject, "Pick", std::to_string(i)));
    CarPicture(scene, button.gameObject(), o);
    Caption(scene, button.gameObject(), "TextName", o.caption, {0, -42}, {110, 30}, 24, kInk, 5);
    Caption(scene, button.gameObject(), "TextPrice", "", {0, -88}, {124, 34}, 24, kInk, 5);
    shop->shopItems.push_back(GameVeer::Types::ShopItem{button.gameObject(), o.lockState, o.price, o.key});
    x += 130;
  }
  Caption(scene, area, "ShopHint", "Tap a vehicle to buy it or to drive it.", {300, -140}, {540, 34}, 22,
          kInk, 2);
}

GameObject& AddStartScreen(platform::Scene& scene, GameObject& root, VeerGameController& controller,
                           GameObject& controllerObject) {
  GameObject& panel = FullScreenPanel(scene, root, "PausePanel", 10);
  Tile(scene, panel, "StartCard", "tile_start", {-300, 10}, {540, 460}, kCard, 1,
       platform::PictureSymbol::Play);
  Caption(scene, panel, "Title", "Turning Path", {-300, 175}, {500, 80}, 58, kInk, 2);
  Caption(scene, panel, "HowTo", "The car drives by itself: tap, click", {-300, 112}, {500, 32}, 24, kInk, 2);
  Caption(scene, panel, "HowTo2", "or press Space to turn at each corner.", {-300, 80}, {500, 32}, 24, kInk,
          2);
  platform::UILabel& start = Caption(scene, panel, "TextStart", "", {-300, 36}, {500, 40}, 28, kInk, 2);
  start.gameObject().AddComponent<GameVeer::VeerTextByPlatform>();
  Button(scene, panel, "PlayButton", "tile_go", "Drive", "\u25B6", {-300, -60}, {300, 120}, kGo, 3,
         Call(controllerObject, "Unpause"));
  // The toggle dims its own button while the sound is off.
  platform::UIButton& sound = Button(scene, panel, "SoundButton", "", "\u266A Sound", "", {-420, -170},
                                     {200, 60}, Color(0.8f, 0.85f, 1, 1), 3, platform::UiBinding{});
  sound.gameObject().AddComponent<GameVeer::VeerToggleSound>()->soundObject = controllerObject;
  sound.binding = Call(sound.gameObject(), "ToggleSound");
  Button(scene, panel, "GamesButton", "tile_leave", "\u25C0 Games", "", {-180, -170}, {220, 60}, kLeave, 3,
         Call(controllerObject, "ExitLittleGame"));
  AddGarage(scene, panel, controller);
  return panel;
}

GameObject& AddTapSurface(platform::Scene& scene, GameObject& root, GameObject& controllerObject) {
  GameObject& panel = FullScreenPanel(scene, root, "TapPanel", 0);
  platform::UISprite& surface =
      Tile(scene, panel, "TapSurface", "", {0, 0}, {1280, 720}, Color(0, 0, 0, 0), 0);
  surface.raycastTarget = true;
  surface.gameObject().AddComponent<GameVeer::VeerTapSurface>()->target = controllerObject;
  Caption(scene, panel, "TapHint", "Tap to turn", {0, -320}, {400, 40}, 26, Color(1, 1, 1, 0.85f), 1);
  return panel;
}

GameObject& AddHud(platform::Scene& scene, GameObject& root, VeerGameController& controller,
                   GameObject& controllerObject) {
  GameObject& hud = FullScreenPanel(scene, root, "GamePanel", 5);
  Tile(scene, hud, "ScoreTile", "", {0, 300}, {240, 100}, kHudTile, 0);
  controller.label_score = Caption(scene, hud, "ScoreLabel", "0", {0, 300}, {240, 90}, 72, Color::White(), 1);
  Tile(scene, hud, "BestTile", "", {-500, 310}, {230, 70}, kHudTile, 0);
  Caption(scene, hud, "BestCaption", "Best", {-555, 310}, {100, 50}, 26, Color::White(), 1);
  controller.label_bestscore =
      Caption(scene, hud, "BestLabel", "0", {-460, 310}, {130, 60}, 40, Color::White(), 1);
  Tile(scene, hud, "CoinTile", "", {-500, 230}, {230, 70}, kHudTile, 0);
  Caption(scene, hud, "CoinCaption", "\u25CF Coins", {-550, 230}, {120, 50}, 24, kGold, 1);
  controller.label_coin = Caption(scene, hud, "CoinLabel", "0", {-455, 230}, {120, 60}, 40, kGold, 1);
  Button(scene, hud, "PauseButton", "tile_pause", "", "", {580, 300}, {90, 90}, kCard, 2,
         Call(controllerObject, "Pause"), platform::PictureSymbol::Pause);
  Button(scene, hud, "ExitButton", "btn_close", "", "", {580, 200}, {80, 80}, Color::White(), 2,
         Call(controllerObject, "ButtonIsExitGame"), platform::PictureSymbol::Close);
  return hud;
}

GameObject& AddResult(platform::Scene& scene, GameObject& root, VeerGameController& controller,
                      GameObject& controllerObject, GameObject& offer) {
  GameObject& panel = FullScreenPanel(scene, root, "ResultPanel", 20);
  Veil(scene, panel);
  Tile(scene, panel, "ResultCard", "tile_result", {0, 10}, {600, 470}, kCard, 1);
  Caption(scene, panel, "ResultTitle", "Crash!", {0, 180}, {560, 80}, 60, kInk, 2);
  Caption(scene, panel, "ScoreCaption", "Score", {-100, 105}, {200, 50}, 32, kInk, 2);
  controller.youscore = Caption(scene, panel, "YouScore", "0", {100, 105}, {200, 50}, 40, kInk, 2);
  Caption(scene, panel, "BestCaption", "Best", {-100, 55}, {200, 50}, 32, kInk, 2);
  controller.youbestcoin = Caption(scene, panel, "YouBest", "0", {100, 55}, {200, 50}, 40, kInk, 2);
  Caption(scene, panel, "CoinCaption", "\u25CF Coins", {-100, 5}, {200, 50}, 32, Color(0.75f, 0.5f, 0.05f, 1),
          2);
  controller.youcoin =
      Caption(scene, panel, "YouCoin", "0", {100, 5}, {200, 50}, 40, Color(0.75f, 0.5f, 0.05f, 1), 2);
  auto* toOffer = panel.AddComponent<VeerVideoOffer>();
  toOffer->offerPanel = offer;
  toOffer->continueButton = Button(scene, panel, "ContinueButton", "tile_offer", "\u25B6 Continue (video)",
                                   "", {0, -75}, {380, 70}, kVideo, 3, Call(panel, "OpenOffer"))
                                .gameObject();
  Button(scene, panel, "RestartButton", "tile_go", "\u21BB Again", "", {-140, -165}, {240, 76}, kGo, 3,
         Call(controllerObject, "GameMainRestart"));
  Button(scene, panel, "LeaveButton", "tile_leave", "\u25C0 Games", "", {140, -165}, {240, 76}, kLeave, 3,
         Call(controllerObject, "ExitLittleGame"));
  return panel;
}

struct Answer {
  const char* name;
  const char* sprite;
  const char* caption;
  Color tint;
  const char* operation;
};

// A question over a veil: a title, a line of text and two answers sent to the controller.
GameObject& AddQuestion(platform::Scene& scene, GameObject& root, GameObject& controllerObject,
                        const char* name, const char* title, const char* text, const Answer& left,
                        const Answer& right) {
  GameObject& panel = FullScreenPanel(scene, root, name, 30);
  Veil(scene, panel);
  Tile(scene, panel, "Card", "", {0, 0}, {600, 320}, kCard, 1);
  Caption(scene, panel, "Title", title, {0, 90}, {560, 70}, 48, kInk, 2);
  Caption(scene, panel, "Text", text, {0, 35}, {560, 36}, 24, kInk, 2);
  for (const Answer* a : {&left, &right}) {
    Button(scene, panel, a->name, a->sprite, a->caption, "", {a == &left ? -130.0f : 130.0f, -70}, {230, 76},
           a->tint, 3, Call(controllerObject, a->operation));
  }
  return panel;
}

}  // namespace

void AddPanels(platform::Scene& scene, VeerGameController& controller, GameObject& controllerObject) {
  GameObject& root = shell_ui::AddToolkitRoot(scene);
  controller.canvesgame = AddTapSurface(scene, root, controllerObject);
  controller.gameCanvas = AddHud(scene, root, controller, controllerObject);
  controller.pauseCanvas = AddStartScreen(scene, root, controller, controllerObject);
  GameObject& offer = AddQuestion(scene, root, controllerObject, "VideoOfferPanel", "Keep driving?",
                                  "Watch a video and drive on from the crash.",
                                  {"WatchButton", "tile_offer", "\u25B6 Watch", kVideo, "ShowRewardedAd"},
                                  {"NoThanksButton", "tile_leave", "No thanks", kLeave, "VedioAdsClose"});
  controller.adsCanvase = offer;
  controller.gameresultCanvas = AddResult(scene, root, controller, controllerObject, offer);
  controller.gameisexitCanvas = AddQuestion(scene, root, controllerObject, "ExitPanel", "Stop driving?",
                                            "The run ends and shows its result.",
                                            {"YesButton", "tile_leave", "Yes", kLeave, "ButtonYes"},
                                            {"NoButton", "tile_go", "No", kGo, "ButtonNo"});
  offer.SetActive(false);
  controller.gameisexitCanvas.get()->SetActive(false);
}

}  // namespace scenes::veer_scene
