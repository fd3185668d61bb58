// "Games", the mini-game hub: a button per mini-game, the purse and the pet's strength, the strip of promoted
// apps with their install-state markers, the way home, the loading panel, the one-app promotion panel and the
// full-screen pager.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"
#include "scenes/hub_scene.h"
#include "shell/game_hub.h"
#include "shell/install_state_marker.h"
#include "shell/mini_game_titles.h"
#include "shell/one_app_promo.h"
#include "shell/promo_pager.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/promo_pager_layout.h"
#include "shell/widgets/shell_ui.h"
#include "shell/widgets/status_widgets.h"

namespace scenes {
namespace {

using namespace hub_widgets;
using platform::Color;
using platform::GameObject;
using platform::Vec2;

// Builds the hub as a tree of objects around one GameHub component, which the game, link and exit
// buttons reach by method name. BuildHubScene runs one builder per area, and the hub itself comes
// first because the later builders bind buttons to its object or fill its fields. A link's index
// in kLinkApps ties together its package in GamesList, its marker and the string its button sends.
// Reordering that table moves all three together, while the indexes in kHiddenLinks have to be
// changed by hand.
struct PromotedApp {
  const char* package;
  const char* title;
  const char* sprite;
  // Drawn on the app's picture (the promotion panels only).
  platform::PictureSymbol symbol = platform::PictureSymbol::None;
};

// The hub's link buttons, by index. The buttons of the inactive ones are hidden in the scene.
constexpr PromotedApp kLinkApps[15] = {
    {"com.pompomfriends.bubblefarm", "Bubble Farm", "app_bubblefarm"},
    {"com.pompomfriends.pixelgarden", "Pixel Garden", "app_pixelgarden"},
    {"com.pompomfriends.tinychef", "Tiny Chef", "app_tinychef"},
    {"com.pompomfriends.kiterace", "Kite Race", "app_kiterace"},
    {"com.pompomfriends.wordnest", "Word Nest", "app_wordnest"},
    {"com.pompomfriends.snowfort", "Snow Fort", "app_snowfort"},
    {"com.pompomfriends.puzzlebay", "Puzzle Bay", "app_puzzlebay"},
    {"com.pompomfriends.oceanpals", "Ocean Pals", "app_oceanpals"},
    {"com.pompomfriends.fruittap", "Fruit Tap", "app_fruittap"},
    {"com.pompomfriends.robobuild", "Robo Build", "app_robobuild"},
    {"com.pompomfriends.paintpond", "Paint Pond", "app_paintpond"},
    {"com.pompomfriends.zookeeper", "Zoo Keeper", "app_zookeeper"},
    {"com.pompomfriends.rocketpup", "Rocket Pup", "app_rocketpup"},
    {"com.pompomfriends.candylab", "Candy Lab", "app_candylab"},
    {"com.pompomfriends.dinodig", "Dino Dig", "app_dinodig"},
};
// Links whose buttons this build does not show (their markers stay in the checking order).
constexpr int kHiddenLinks[] = {4, 9, 13};

// Entry i supplies both GameLink[i] and MorePanel[i] of the offer, which keeps a package paired
// with its panel. BuildOneAppPanel loops to a literal 3, so that bound has to change along with
// this table's size.
constexpr PromotedApp kOneAppPanelApps[3] = {
    {"com.pompomfriends.mossmaze", "Moss Maze", "promo_mossmaze", platform::PictureSymbol::Maze},
    {"com.pompomfriends.pebblepets", "Pebble Pets", "promo_pebblepets", platform::PictureSymbol::Paw},
    {"com.pompomfriends.maplemice", "Maple Mice", "promo_maplemice", platform::PictureSymbol::Leaf},
};

const Color kWhite = Color::White();

// Takes an index into kLinkApps, not a place on the screen; an index missing from the list counts
// as shown.
bool IsHidden(int link) {
  for (int hidden : kHiddenLinks) {
    if (hidden == link) return true;
  }
  return false;
}

// The hub object: GameHub, with a short opening clip whose event makes the first install-state check.
GameHub& BuildHub(platform::Scene& scene) {
  GameObject& go = scene.CreateGameObject("UIGames");
  auto* hub = go.AddComponent<GameHub>();
  // The packages go in by table order, hidden ones included, so entry 5 is still Snow Fort
  // although link 4 has no visible button.
  for (const PromotedApp& app : kLinkApps) hub->GamesList.emplace_back(app.package);
  auto opening = std::make_shared<platform::AnimationClip>();
  opening->name = "HubOpening";
  opening->length = 0.25f;
  // The event names its handler as text, so a rename of SetDownloadState has to be repeated here.
  // Its time, 0.1 s, has to stay within the clip's 0.25 s.
  opening->events.push_back(platform::AnimationEvent{0.1f, "SetDownloadState", {}, false});
  go.AddComponent<platform::Animation>()->clip = opening;
  return *hub;
}

void BuildHeader(platform::Scene& scene, GameObject& root, GameHub& hub, GameObject& pager) {
  Tile(scene, root, "Header", "", {0, 310}, {1280, 100}, Color(0.2f, 0.45f, 0.55f, 1), -5);
  Caption(scene, root, "Title", "Mini-games", {0, 310}, {600, 80}, 48, kWhite, -4);
  // What the games pay into, and what playing them costs the pet, either side of the title.
  status_widgets::AddPurse(scene, root, {0.5f, 0.5f}, {-290, 310});
  status_widgets::AddStrengthBar(scene, root, {0.5f, 0.5f}, {280, 310});
  Button(scene, root, "ExitButton", "tile_leave", "\u25C0 House", "", {-520, 310}, {200, 72}, kWhite, 0,
         Call(hub.gameObject(), "ExitGames"));
  // The binding stays empty because this button acts on the pager and not on a named method of the
  // hub; the handler added below does the work.
  platform::UIButton& more = Button(scene, root, "MoreAppsButton", "tile_promo", kPromoPagerTitle, "",
                                    {520, 310}, {200, 72}, kWhite, 0, {});
  // The handler outlives this function, so it holds a Ref by value and asks for the object at each
  // press. When get() gives null, the press does nothing.
  more.onClick.push_back([open = platform::Ref<GameObject>(pager)] {
    if (GameObject* p = open.get()) p->SetActive(true);
  });
}

void BuildGameButtons(platform::Scene& scene, GameObject& root, GameHub& hub) {
  // Four on the top row, three below.
  for (std::size_t i = 0; i < kMiniGames.size(); ++i) {
    const MiniGameTitle& game = kMiniGames[i];
    const bool top = i < 4;
    // Centres each row on x = 0. The top row's columns run from -1.5 to 1.5, which is x = -435 to
    // 435 at a step of 290; the lower row's run from -1 to 1, which is -290 to 290. An eighth game
    // would land at x = 580, where its 260-wide button reaches 710, past the header strip's edge
    // at 640.
    const float column = top ? static_cast<float>(i) - 1.5f : static_cast<float>(i - 4) - 1.0f;
    // The scene name serves both as the button's object name and as the argument of SelectGames,
    // so two entries sharing a scene would also share a button name.
    Button(scene, root, game.scene, game.sprite, game.title, "", {column * 290, top ? 170.0f : -5.0f},
           {260, 160}, kWhite, 0, Call(hub.gameObject(), "SelectGames", game.scene), game.symbol);
  }
}

void BuildLinkButtons(platform::Scene& scene, GameObject& root, GameHub& hub) {
  Caption(scene, root, "LinksTitle", "More games from our friends", {0, -115}, {800, 40}, 26,
          Color(0.15f, 0.25f, 0.3f, 1), 0);
  int slot = 0;
  // The literal 15 is the size of kLinkApps. Here i identifies the link, while slot counts only
  // the shown ones.
  for (int i = 0; i < 15; ++i) {
    const PromotedApp& app = kLinkApps[i];
    const bool hidden = IsHidden(i);
    // The shown buttons fill two rows of six.
    const int place = hidden ? 0 : slot++;
    // Link 4 is hidden, so link 5 takes place 4: x = (4 - 2.5) * 195 = 292.5, y = -170. Link 14,
    // the last, takes place 11 at x = 487.5, y = -245. Hidden links all land on place 0, over link
    // 0, which is harmless only because their buttons are switched off below.
    const Vec2 center{(static_cast<float>(place % 6) - 2.5f) * 195, place < 6 ? -170.0f : -245.0f};
    const std::string name = "Link" + std::to_string(i);
    platform::UIButton& button = Button(scene, root, name, app.sprite, "", "", center, {180, 62}, kWhite, 0,
                                        Call(hub.gameObject(), "OpenGameLink", std::to_string(i)));
    GameObject& go = button.gameObject();
    Caption(scene, go, name + " Label", app.title, {0, 10}, {180, 30}, 21, kInk, 1);
    GameObject& download =
        Tile(scene, go, name + " Get", "", {0, -16}, {84, 22}, Color(0.2f, 0.45f, 0.85f, 1), 1).gameObject();
    Caption(scene, download, name + " GetLabel", "\u2193 Get", {0, 0}, {84, 22}, 16, kWhite, 2);
    GameObject& open =
        Tile(scene, go, name + " Open", "", {0, -16}, {84, 22}, Color(0.2f, 0.65f, 0.3f, 1), 1).gameObject();
    Caption(scene, open, name + " OpenLabel", "\u25B6 Open", {0, 0}, {84, 22}, 16, kWhite, 2);
    // The two badges share one spot, so a link starts with "Get" showing and "Open" off; the
    // marker receives both and can swap them.
    open.SetActive(false);

    auto* marker = go.AddComponent<InstallStateMarker>();
    marker->PackageName = app.package;
    marker->DownLoadSprite = &download;
    marker->OpenSprite = &open;
    marker->GamesSet = &hub;
    // Added for hidden links too, before the button is switched off, so SetState follows the same
    // order as GamesList.
    hub.SetState.emplace_back(marker);
    if (hidden) go.SetActive(false);
  }
}

// Leaves the panel built but inactive and hands it to the hub. Its layer number, 30, is above the
// offer's 20, so loading covers an offer that is still open.
void BuildLoadingPanel(platform::Scene& scene, GameObject& root, GameHub& hub) {
  GameObject& panel = Layer(scene, root, "LoadingPanel", 30);
  Veil(scene, panel, "LoadingVeil");
  Caption(scene, panel, "LoadingLabel", "Loading...", {0, 0}, {600, 80}, 48, kWhite, 1);
  panel.SetActive(false);
  hub.LoadingPanel = &panel;
}

// Stacks the three app panels in the same place, each with its own veil and card, and gives them
// one shared pair of buttons. The panels and both buttons start inactive; the layer carrying
// OneAppPromo is not switched off here.
void BuildOneAppPanel(platform::Scene& scene, GameObject& root, GameHub& hub) {
  GameObject& layer = Layer(scene, root, "MoreGames", 20);
  auto* more = layer.AddComponent<OneAppPromo>();
  hub.OneApp = more;
  for (std::size_t i = 0; i < 3; ++i) {
    const PromotedApp& app = kOneAppPanelApps[i];
    more->GameLink.emplace_back(app.package);
    const std::string name = "MorePanel" + std::to_string(i);
    GameObject& panel = scene.CreateGameObject(name, &layer.transform());
    panel.AddComponent<platform::UIWidget>()->rect.SetStretch();
    Veil(scene, panel, (name + " Veil").c_str());
    Tile(scene, panel, name + " Card", "", {0, 0}, {640, 420}, kCard, 1);
    Tile(scene, panel, name + " Picture", app.sprite, {0, 70}, {300, 170}, kWhite, 2);
    // Lies over the wider picture of the same sprite; only this smaller tile carries the symbol,
    // so it is drawn once.
    Tile(scene, panel, name + " Icon", app.sprite, {0, 70}, {150, 150}, kWhite, 3, app.symbol);
    Caption(scene, panel, name + " Title", app.title, {0, -50}, {600, 50}, 40, kInk, 2);
    Caption(scene, panel, name + " Text", "A new game from our friends. Free to try!", {0, -95}, {600, 30},
            22, kInk, 2);
    panel.SetActive(false);
    more->MorePanel.emplace_back(panel);
  }
  platform::UIButton& download = Button(scene, layer, "MoreDownload", "tile_getit", "Download", "", {0, -160},
                                        {240, 64}, kWhite, 3, Call(layer, "ClickDownLoad"));
  // Sits just inside the card's top right corner: 285 + 32 = 317 against a half width of 320, and
  // 175 + 32 = 207 against a half height of 210.
  platform::UIButton& close = Button(scene, layer, "MoreClose", "btn_close", "", "", {285, 175}, {64, 64},
                                     kWhite, 3, Call(layer, "CloseMore"), platform::PictureSymbol::Close);
  // A player who did not ask for the offer most likely closes it.
  close.gameObject().AddComponent<platform::Focusable>()->priority = 1;
  download.gameObject().SetActive(false);
  close.gameObject().SetActive(false);
  more->ClickButton = &download.gameObject();
  more->CloseButton = &close.gameObject();
}

}  // namespace

// The pager has to exist before the header, whose button opens it, and the hub gets the same
// object as PagerPanel.
void BuildHubScene(platform::Scene& scene) {
  shell_ui::AddMainCamera(scene, Color(0.55f, 0.8f, 0.85f, 1));
  GameObject& root = shell_ui::AddToolkitRoot(scene);
  // The hub's handlers ask the engine UI whether the pointer is over one of its elements.
  shell_ui::AddCanvas(scene);
  GameHub& hub = BuildHub(scene);
  GameObject& pager = BuildPromoPager(scene, root);
  hub.PagerPanel = &pager;
  BuildHeader(scene, root, hub, pager);
  BuildGameButtons(scene, root, hub);
  BuildLinkButtons(scene, root, hub);
  BuildLoadingPanel(scene, root, hub);
  BuildOneAppPanel(scene, root, hub);
}

}  // namespace scenes
