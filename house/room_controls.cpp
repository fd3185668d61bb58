// The room panel, the drag, the zoom and the doors.
#include "house/room_controls.h"

#include <array>
#include <string>

#include "pet/pet_controller.h"
#include "pet/pet_drag.h"
#include "pet/pinch_zoom.h"
#include "pet/room_button_panel.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"
#include "shell/house_doors.h"
#include "shell/scene_names.h"
#include "shell/widgets/shell_ui.h"
#include "shell/widgets/status_widgets.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

// A button pinned to `anchor` of the canvas, its centre `position` reference pixels from that point.
platform::UIButton& CornerButton(platform::Scene& scene, GameObject& root, std::string name,
                                 std::string label, Vec2 anchor, Vec2 position, Vec2 size,
                                 platform::UiBinding binding) {
  platform::UIButton& button =
      shell_ui::AddButton(scene, root, std::move(name), std::move(label), {0, 0}, size, std::move(binding));
  auto* sprite = button.GetComponent<platform::UISprite>();
  sprite->rect.SetAnchored(anchor, size, position);
  // A plain plate: the label says what the button does.
  sprite->spriteName.clear();
  return button;
}

// The panel's action buttons from the top of the right edge down: a big action each; entries 2 and 5 are
// left empty. The frisbee play ("Item12") keeps entry 6, the frisbee, on screen.
struct ActionEntry {
  const char* name;
  const char* label;
  const char* action;
};
constexpr std::array<ActionEntry, 7> kActions{{{"ActionWave", "Wave", "1"},
                                               {"ActionDance", "Dance", "2"},
                                               {nullptr, nullptr, nullptr},
                                               {"ActionSpin", "Spin", "6"},
                                               {"ActionBall", "Ball", "11"},
                                               {nullptr, nullptr, nullptr},
                                               {"ActionFrisbee", "Frisbee", "12"}}};

void BuildActionButtons(platform::Scene& scene, GameObject& root, GameObject& pet, RoomButtonPanel& panel) {
  constexpr Vec2 kSize{130, 62};
  float y = -120;
  for (const ActionEntry& entry : kActions) {
    if (!entry.name) {
      panel.ActionButtons.emplace_back();
      continue;
    }
    platform::UIButton& button = CornerButton(scene, root, entry.name, entry.label, {1, 1}, {-80, y}, kSize,
                                              platform::UiBinding{"ClickAniButton", &pet, entry.action});
    panel.ActionButtons.emplace_back(&button.gameObject());
    y -= 72;
  }
}

void BuildProgress(platform::Scene& scene, GameObject& root, RoomButtonPanel& panel) {
  GameObject& bar = scene.CreateGameObject("PlayProgress", &root.transform());
  auto* back = bar.AddComponent<platform::UISprite>();
  // Under the house's first-run hint, which sits at the top.
  back->rect.SetAnchored({0.5f, 1}, {420, 26}, {0, -122});
  back->color = Color(0.25f, 0.2f, 0.15f, 0.8f);
  GameObject& fill = scene.CreateGameObject("Fill", &bar.transform());
  auto* foreground = fill.AddComponent<platform::UISprite>();
  foreground->rect.SetStretch({4, 4}, {4, 4});
  foreground->type = platform::SpriteType::Filled;
  foreground->color = Color(0.45f, 0.85f, 0.4f, 1);
  foreground->depth = 1;
  auto* progress = bar.AddComponent<platform::UIProgressBar>();
  progress->foreground = foreground;
  bar.SetActive(false);
  panel.Progress = progress;
}

// The drag button at the bottom-left corner, and the hand that shows where to slide the finger.
void BuildDragButton(platform::Scene& scene, GameObject& root, RoomButtonPanel& panel) {
  constexpr Vec2 kAt{80, 130};
  platform::UIButton& drag = CornerButton(scene, root, "DragButton", "Drag", {0, 0}, kAt, {120, 120}, {});
  drag.GetComponent<platform::UISprite>()->color = Color(0.7f, 0.85f, 1.0f, 1);
  panel.Button = &drag.gameObject();

  GameObject& guide = scene.CreateGameObject("TouchGuide", &root.transform());
  auto* hand = guide.AddComponent<platform::UILabel>();
  hand->rect.SetAnchored({0, 0}, {90, 90}, {0, 0});
  hand->text = "\u261D";
  hand->fontSize = 84;
  hand->color = Color(0.3f, 0.18f, 0.1f, 1);
  hand->depth = 5;
  guide.transform().SetLocalPosition({kAt.x, kAt.y, 0});
  guide.SetActive(false);
  panel.TouchGuide = &guide;
}

void BuildDoors(platform::Scene& scene, GameObject& root, std::string_view room) {
  GameObject& doors = scene.CreateGameObject("Doors", &root.transform());
  auto* switcher = doors.AddComponent<HouseDoors>();
  // The living room's back key belongs to its menu; every other room goes back to it.
  if (room != SceneNames::kGameScene) switcher->BackScene = SceneNames::kGameScene;
  struct Door {
    const char* scene;
    const char* label;
  };
  static constexpr Door kDoors[] = {{SceneNames::kGameScene, "Living room"},
                                    {SceneNames::kKitchenRoom, "Kitchen"},
                                    {SceneNames::kBedRoom, "Bedroom"},
                                    {SceneNames::kOutDoor, "Yard"}};
  // A column in the middle third of the left edge.
  float y = 420;
  switcher->Room = std::string(room);
  for (const Door& door : kDoors) switcher->Rooms.emplace_back(door.scene);
  for (const Door& door : kDoors) {
    if (room == door.scene) continue;
    platform::UIButton& button =
        CornerButton(scene, root, std::string("Door ") + door.label, door.label, {0, 0}, {68, y}, {124, 52},
                     platform::UiBinding{"GoToRoom", &doors, door.scene});
    button.GetComponent<platform::UISprite>()->color = Color(0.85f, 0.7f, 0.55f, 1);
    y -= 62;
  }
}

}  // namespace

void BuildRoomControls(platform::Scene& scene, const room_kit::Box& dragBox, std::string_view room) {
  GameObject* root = scene.Find("UI Root");
  GameObject* camera = scene.FindWithTag("MainCamera");
  PetController* pet = scene.FindObjectOfType<PetController>();
  if (!root || !camera || !pet) return;

  // Zoomed all the way in, the pet (about 2 tall, feet at its origin) still fills the view whole.
  auto* zoom = camera->AddComponent<PinchZoom>();
  zoom->keepInView = &pet->transform();
  zoom->keepCenter = {0, 1.0f, 0};
  zoom->keepRadius = 1.1f;

  GameObject& dragger = scene.CreateGameObject("DragPlayer");
  auto* drag = dragger.AddComponent<PetDrag>();
  drag->MinX = dragBox.minX;
  drag->MaxX = dragBox.maxX;
  drag->MinZ = dragBox.minZ;
  drag->MaxZ = dragBox.maxZ;
  drag->SetEnabled(false);

  GameObject& panelObject = scene.CreateGameObject("ButtonPanel", &root->transform());
  auto* panel = panelObject.AddComponent<RoomButtonPanel>();
  BuildDragButton(scene, *root, *panel);
  // In the living room the house menu's panel holds the pet's action buttons (in two groups that it swaps
  // itself): the plays hide and show that panel as a whole.
  if (GameObject* menu = scene.Find("MainPanel")) {
    panel->ActionButtons.emplace_back(menu);
  } else {
    BuildActionButtons(scene, *root, pet->gameObject(), *panel);
  }
  BuildProgress(scene, *root, *panel);
  // Above the doors, below the menu's top row.
  platform::UIButton& reward = CornerButton(scene, *root, "RewardBall", "Free ball", {0, 0}, {80, 530},
                                            {130, 56}, platform::UiBinding{"ClickButton", &panelObject, ""});
  reward.GetComponent<platform::UISprite>()->color = Color(1.0f, 0.8f, 0.35f, 1);
  panel->ButtonPoint = &reward.gameObject();

  BuildDoors(scene, *root, room);
  status_widgets::AddStatusStrip(scene, *root);
}

}  // namespace scenes
