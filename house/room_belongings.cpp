// The tray, the wardrobe and the decorations.
#include "house/room_belongings.h"

#include <string>

#include "house/belongings_panel.h"
#include "house/item_models.h"
#include "models/model_kit.h"
#include "models/palette.h"
#include "pet/pet_controller.h"
#include "pet/pet_needs.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/menu_widgets.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// Shared by the food strip and both item panels, so a new size changes all of them.
constexpr Vec2 kItemButton{230, 60};

// Starts with empty text. The callers keep the returned label's address in their panel's `note`,
// so the label has to live as long as the panel uses it.
platform::UILabel& Note(platform::Scene& scene, GameObject& parent, const std::string& name, Vec2 at) {
  platform::UILabel& note =
      hub_widgets::Caption(scene, parent, name, "", at, {700, 36}, 24, hub_widgets::kInk, 4);
  return note;
}

}  // namespace

void BuildFoodTray(platform::Scene& scene, GameObject& root, PetController& pet) {
  GameObject& trayObject = scene.CreateGameObject("FoodTray", &root.transform());
  auto* panel = trayObject.AddComponent<BelongingsPanel>();
  panel->kind = PetItemKind::Food;
  // Only the food tray sets `needs`; BuildItemPanel has no pet to take it from and leaves the
  // field at its default.
  panel->needs = pet.GetComponent<PetNeeds>();
  // Along the bottom, between the drag button and the right edge.
  GameObject& strip = scene.CreateGameObject("FoodButtons", &root.transform());
  // Anchored to the middle of the bottom edge: 600 wide and centred 40 to the right, the strip
  // runs from -260 to 340 around the middle, and from 20 to 160 above the edge.
  strip.AddComponent<platform::UIWidget>()->rect.SetAnchored({0.5f, 0}, {600, 140}, {40, 90});
  // Must come after `kind` is set and before the loop below, which reads `panel->entries`; nothing
  // else in this function fills them.
  AddBelongingsButtons(scene, strip, *panel, {0, -20}, kItemButton, 250);
  panel->note = &Note(scene, strip, "FoodNote", {0, 40});

  // The tray on the worktop, left of the sink, with a serving of each food the pantry has.
  models::ModelBuilder tray(scene, nullptr, "Tray");
  tray.root().transform().SetPosition({-0.75f, 0.96f, 3.45f});
  // The board is 0.04 thick and centred at 0.02, so its top is at 0.04, the height at which the
  // servings are placed.
  tray.Part("Board", platform::mesh_kit::RoundedBox({0.9f, 0.04f, 0.45f}, 0.015f),
            models::Paint{models::palette::kChrome, nullptr, {1, 1}, 0.8f}, {0, 0.02f, 0});
  platform::Transform* head = pet.transform().Find("Look/HeadLook");
  // Two servings land at -0.22 and 0.22, even about the middle of the 0.9 wide board. A third
  // would land at 0.66, past its edge at 0.45.
  float x = -0.22f;
  // Taken by reference, because the loop stores the built models in the panel's own entries.
  for (BelongingsPanel::Entry& entry : panel->entries) {
    GameObject& spot = tray.Group((std::string(entry.item->name) + "OnTray").c_str(), {x, 0.04f, 0}).root();
    ItemModel(scene, *entry.item, spot.transform());
    entry.onTray = &spot;
    x += 0.44f;
    // A pet without this head node still gets its servings on the tray, but `snack` stays unset
    // for every entry.
    if (!head) continue;
    // In front of the mouth, where the pet bites it.
    GameObject& snack = scene.CreateGameObject(std::string(entry.item->name) + "Snack", head);
    snack.transform().SetLocalPosition({0, -0.3f, -0.5f});
    GameObject& model = ItemModel(scene, *entry.item, snack.transform());
    model.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    // Hidden from the start, unlike the serving on the tray. As a child of the head, it follows
    // the head's movement once shown.
    snack.SetActive(false);
    entry.snack = &snack;
  }
}

// Any kind other than Wear gets the decoration names and title. The prefix also names the note and
// the close button, so "Wardrobe" gives "WardrobePanel", "WardrobeNote" and "WardrobeClose".
GameObject& BuildItemPanel(platform::Scene& scene, GameObject& root, PetItemKind kind) {
  const bool wear = kind == PetItemKind::Wear;
  const std::string name = wear ? "Wardrobe" : "Decorate";
  GameObject& window = menu_widgets::AddDialog(
      scene, root, name + "Panel", wear ? "Pompom's wardrobe" : "Decorate the living room", {860, 330}, 10);
  // AddDialog hands back the inner window. The panel component, the hiding and the returned
  // reference all belong to its parent, so showing or hiding acts on the whole dialog.
  GameObject& dialog = window.transform().parent()->gameObject();
  auto* panel = dialog.AddComponent<BelongingsPanel>();
  panel->kind = kind;
  AddBelongingsButtons(scene, window, *panel, {0, 20}, kItemButton, 260);
  panel->note = &Note(scene, window, name + "Note", {0, -60});
  // Worded like the other dialogs' buttons, so "Close" reads at a glance.
  platform::UIButton& close = hub_widgets::Button(scene, window, name + "Close", "dialog_button", "Close", "",
                                                  {0, -120}, {200, 56}, Color(0.95f, 0.8f, 0.45f, 1), 3, {});
  // The handler outlives this function, so it holds a Ref rather than a local reference, and does
  // nothing if the Ref no longer yields an object.
  close.onClick.push_back([shut = platform::Ref<GameObject>(dialog)] {
    if (GameObject* d = shut.get()) d->SetActive(false);
  });
  dialog.SetActive(false);
  return dialog;
}

// Adds to the button's handlers without replacing those already there. It only shows the panel;
// closing is left to the panel's own button.
void OpensOnClick(platform::UIButton& button, GameObject& panel) {
  button.onClick.push_back([open = platform::Ref<GameObject>(panel)] {
    if (GameObject* p = open.get()) p->SetActive(true);
  });
}

GameObject& BuildWardrobe(platform::Scene& scene, GameObject& root) {
  GameObject& panel = BuildItemPanel(scene, root, PetItemKind::Wear);
  // The zero position is a placeholder: the anchoring below puts the button 25 to 195 in from the
  // right edge and 120 to 180 above the bottom.
  platform::UIButton& button = hub_widgets::Button(scene, root, "Wardrobe", "", "Wardrobe", "", {0, 0},
                                                   {170, 60}, Color(0.75f, 0.88f, 0.7f, 1), 0, {});
  // Bottom right, under the room's action buttons.
  button.GetComponent<platform::UISprite>()->rect.SetAnchored({1, 0}, {170, 60}, {-110, 150});
  OpensOnClick(button, panel);
  return panel;
}

}  // namespace scenes
