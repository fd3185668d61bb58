// Sleeping in the bedroom.
#include "house/bed_rest.h"

#include "pet/pet_needs.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"

namespace scenes {

bool BedRest::TappedBed() const {
  platform::Engine& e = engine();
  const platform::PointerState pointer = platform::ReadPointer(platform::Input::Of(e));
  if (!pointer.up || PlayerPrefsKey::IsMouseOverUI() || PlayerPrefsKey::IsMouseOveUGUI()) return false;
  platform::Camera* camera = platform::Camera::main(e);
  platform::RaycastHit hit;
  return camera &&
         platform::Physics::Raycast(e, camera->ScreenPointToRay(pointer.position), 100,
                                    platform::Layers::GetMask({"Item"}), hit) &&
         hit.gameObject()->name == "BedTouch";
}

void BedRest::Update() {
  PetNeeds* pet = needs.get();
  if (!pet || pet->sleeping() || !TappedBed()) return;
  pet->Sleep();
  if (platform::GameObject* v = veil.get()) v->SetActive(true);
}

void BedRest::Wake() {
  if (PetNeeds* pet = needs.get()) pet->Wake();
  if (platform::GameObject* v = veil.get()) v->SetActive(false);
}

BedRest& BuildBedRest(platform::Scene& scene, platform::GameObject& root, PetNeeds& needs) {
  auto* rest = scene.CreateGameObject("BedRest").AddComponent<BedRest>();
  rest->needs = &needs;
  // Over the room's buttons, under the purse and the strength, which the player watches fill up.
  platform::GameObject& veil = scene.CreateGameObject("SleepVeil", &root.transform());
  auto* layer = veil.AddComponent<platform::UIPanel>();
  layer->rect.SetStretch();
  layer->depth = 4;
  platform::GameObject& shade = scene.CreateGameObject("SleepShade", &veil.transform());
  auto* dim = shade.AddComponent<platform::UISprite>();
  dim->rect.SetStretch();
  dim->color = platform::Color(0.03f, 0.04f, 0.12f, 0.6f);
  auto* waker = shade.AddComponent<platform::UIButton>();
  // The shade stays as dim under the finger as elsewhere.
  waker->hover = waker->pressed = dim->color;
  waker->onClick.push_back([r = platform::Ref<BedRest>(rest)] {
    if (BedRest* live = r.get()) live->Wake();
  });
  // The shade is the way back, so it says so; low, clear of the pet asleep in the middle.
  hub_widgets::Caption(scene, shade, "SleepShade Label", "Tap to wake", {0, -250}, {400, 40}, 26,
                       platform::Color(0.85f, 0.88f, 1, 0.9f), 5);
  veil.SetActive(false);
  rest->veil = &veil;
  return *rest;
}

}  // namespace scenes
