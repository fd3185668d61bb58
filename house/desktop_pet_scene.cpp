// The desktop pet's scene.
#include "house/desktop_pet_scene.h"

#include "house/desktop_pet.h"
#include "house/room_kit.h"
#include "pet/pet_needs.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/desktop_window.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/shell_ui.h"

namespace scenes {
namespace {

using platform::GameObject;
using platform::Vec2;

// The camera stands back so the pet, feet on the bottom edge, fills the lower part of the window and the
// menu fits above its head.
constexpr platform::Vec3 kCameraPlace{0, 1.74f, -3.3f};
// Reference pixels (the window is 720 high in them): the menu's buttons above the pet's head.
constexpr Vec2 kButtonSize{430, 58};
constexpr float kTopButtonY = 328;
constexpr float kButtonStep = 64;
constexpr int kMenuFontSize = 36;

struct Choice {
  const char* name;
  const char* label;
  const char* parameter;
};
constexpr Choice kChoices[] = {{"OpenHouse", "Open the house", "House"},
                               {"Feed", "Feed", "Feed"},
                               {"Sleep", "Sleep", "Sleep"},
                               {"Mute", "Mute", "Mute"},
                               {"Quit", "Quit", "Quit"}};

}  // namespace

void BuildDesktopPetScene(platform::Scene& scene) {
  GameObject& camera = shell_ui::AddMainCamera(scene, platform::DesktopWindow::kShapeKeyColor);
  camera.transform().SetPosition(kCameraPlace);
  camera.AddComponent<platform::AudioListener>();
  GameObject& uiRoot = room_kit::Ui(scene);

  PetController& pet = room_kit::Pet(scene, PetController::SceneType::LivingRoom, {0, 0, 0});
  // A shadow would be a dark blot on whatever window lies beneath.
  if (platform::Transform* shadow = pet.transform().Find("Shadow")) shadow->gameObject().SetActive(false);

  GameObject& owner = scene.CreateGameObject("DesktopPet");
  auto* desktop = owner.AddComponent<DesktopPet>();
  desktop->pet = &pet;
  desktop->view = camera.GetComponent<platform::Camera>();
  desktop->needs = pet.GetComponent<PetNeeds>();

  GameObject& menu = scene.CreateGameObject("DesktopPetMenu", &uiRoot.transform());
  float y = kTopButtonY;
  for (const Choice& choice : kChoices) {
    platform::UIButton& button =
        shell_ui::AddButton(scene, menu, choice.name, choice.label, {0, y}, kButtonSize,
                            {.operation = "Menu", .target = &owner, .parameter = choice.parameter});
    auto* label = button.gameObject().GetComponentInChildren<platform::UILabel>();
    if (label) label->fontSize = kMenuFontSize;
    if (label && std::string_view(choice.name) == "Mute") desktop->muteLabel = label;
    y -= kButtonStep;
  }
  desktop->menu = &menu;

  // What the pet says, on a card of its own so the words keep clear of the key colour.
  GameObject& card = scene.CreateGameObject("DesktopPetNote", &uiRoot.transform());
  auto* back = card.AddComponent<platform::UISprite>();
  back->rect.SetAnchored({0.5f, 0.5f}, {480, 70}, {0, kTopButtonY});
  back->spriteName = "button";
  back->color = platform::Color(1.0f, 0.97f, 0.88f, 1);
  GameObject& line = scene.CreateGameObject("DesktopPetNote Label", &card.transform());
  auto* note = line.AddComponent<platform::UILabel>();
  note->rect.SetStretch();
  note->fontSize = kMenuFontSize;
  note->color = platform::Color(0.2f, 0.15f, 0.1f, 1);
  note->depth = 1;
  desktop->note = note;
  desktop->noteCard = &card;
}

}  // namespace scenes
