// The pager's three pages of promoted apps, their dots, and the buttons that turn, open and close it.
#include "shell/widgets/promo_pager_layout.h"

#include <string>

#include "platform/ui/focusable.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"
#include "shell/promo_pager.h"
#include "shell/widgets/hub_widgets.h"

namespace scenes {
namespace {

// Builds the promoted-apps pager once, as a hidden layer that is shown by activating it. The pages
// lie side by side in a clipped view that scrolls sideways, while the card, arrows, dots and other
// buttons belong to the layer and stay put. As the objects are made, the PromoPager component on
// the layer is handed the panel, the links and the lit dots. The arrows and the download button
// call operations on the layer by name; the close button has a callback of its own.
struct PagerApp {
  const char* package;
  const char* title;
  const char* sprite;
  // Drawn on the app's picture.
  platform::PictureSymbol symbol;
};

// The order here is the page order: entry i fills PageLinks[i] and is labelled page i + 1. The
// count is written again in both loops below and in the "of 3" text, so they have to change
// together.
constexpr PagerApp kPagerApps[3] = {
    {"com.pompomfriends.teacuptown", "Teacup Town", "pager_teacuptown", platform::PictureSymbol::Cup},
    {"com.pompomfriends.paperplanes", "Paper Planes", "pager_paperplanes", platform::PictureSymbol::Plane},
    {"com.pompomfriends.berryhills", "Berry Hills", "pager_berryhills", platform::PictureSymbol::Berry},
};

const platform::Color kWhite = platform::Color::White();

}  // namespace

using namespace hub_widgets;
using platform::Color;
using platform::GameObject;
using platform::Vec2;

GameObject& BuildPromoPager(platform::Scene& scene, GameObject& root) {
  GameObject& layer = Layer(scene, root, "FullScreenMore", 25);
  auto* pager = layer.AddComponent<PromoPager>();
  Veil(scene, layer, "PagerVeil");
  Tile(scene, layer, "PagerCard", "", {0, 10}, {660, 480}, kCard, 1);
  Caption(scene, layer, "PagerTitle", kPromoPagerTitle, {0, 210}, {400, 50}, 36, kInk, 2);

  GameObject& view = scene.CreateGameObject("ScrollView", &layer.transform());
  auto* panel = view.AddComponent<platform::UIPanel>();
  // Children are placed from the view's centre and show from -150 to 150; the page text, 30 high
  // at -130, reaches down to -145 and so stays inside the clip.
  panel->rect.SetAnchored({0.5f, 0.5f}, {PromoPager::kPageWidth, 300}, {0, 20});
  panel->clipping = true;
  panel->movement = platform::ScrollMovement::Horizontal;
  panel->depth = 26;
  pager->scrollViewPanel = panel;
  for (std::size_t i = 0; i < 3; ++i) {
    const PagerApp& app = kPagerApps[i];
    pager->PageLinks[i] = app.package;
    // Pages are exactly one view width apart, so page 0 starts in the middle and the others wait
    // outside the clip to the right.
    const float x = PromoPager::kPageWidth * static_cast<float>(i);
    const std::string name = "Page" + std::to_string(i);
    platform::UISprite& picture = Tile(scene, view, name, app.sprite, {x, 35}, {320, 190}, kWhite, 0);
    // The pages follow a drag of their pictures.
    picture.gameObject().AddComponent<platform::UIDragScrollView>();
    Tile(scene, view, name + " Icon", app.sprite, {x, 35}, {170, 170}, kWhite, 1, app.symbol);
    Caption(scene, view, name + " Title", app.title, {x, -95}, {440, 44}, 34, kInk, 1);
    Caption(scene, view, name + " Text", "Page " + std::to_string(i + 1) + " of 3", {x, -130}, {440, 30}, 20,
            kInk, 1);
  }

  Button(scene, layer, "PagerPrevious", "btn_prev", "", "", {-290, 20}, {76, 76}, kWhite, 2,
         Call(layer, "Previous"), platform::PictureSymbol::Back);
  Button(scene, layer, "PagerNext", "btn_next", "", "", {290, 20}, {76, 76}, kWhite, 2, Call(layer, "Next"),
         platform::PictureSymbol::Play);
  for (std::size_t i = 0; i < 3; ++i) {
    // Gives x = -40, 0 and 40, so the middle dot is centred.
    const Vec2 at{(static_cast<float>(i) - 1) * 40, -150};
    Tile(scene, layer, "Dot" + std::to_string(i), "", at, {18, 18}, Color(0.75f, 0.72f, 0.65f, 1), 2);
    GameObject& lit =
        Tile(scene, layer, "DotLit" + std::to_string(i), "", at, {18, 18}, kInk, 3).gameObject();
    // The lit dot lies over the grey one at the same spot, so marking a page takes no more than
    // activating its lit dot.
    lit.SetActive(false);
    pager->ScrollBarTag[i] = &lit;
  }
  Button(scene, layer, "PagerDownload", "tile_getit", "Get it", "", {0, -192}, {220, 56}, kWhite, 2,
         Call(layer, "DownLoad"));
  // The binding is left empty because the click is handled by the onClick callback below.
  platform::UIButton& close = Button(scene, layer, "PagerClose", "btn_close", "", "", {300, 220}, {60, 60},
                                     kWhite, 2, {}, platform::PictureSymbol::Close);
  // A player who did not ask for the pages most likely closes them.
  close.gameObject().AddComponent<platform::Focusable>()->priority = 1;
  // The callback keeps a Ref and tests what it yields, so a click does nothing once there is no
  // layer to hide.
  close.onClick.push_back([self = platform::Ref<GameObject>(layer)] {
    if (GameObject* p = self.get()) p->SetActive(false);
  });
  layer.SetActive(false);
  return layer;
}

}  // namespace scenes
