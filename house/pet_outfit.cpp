// The pet's outfit and its needs' marks.
#include "house/pet_outfit.h"

#include "house/item_models.h"
#include "models/pet_treats.h"
#include "pet/look/pet_poser.h"
#include "pet/pet_belongings.h"
#include "pet/pet_controller.h"
#include "pet/pet_needs.h"
#include "platform/core/game_object.h"
#include "platform/render/text_mesh.h"

namespace scenes {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vec3;

// An empty object under `parent` where a model sits.
Transform& Spot(platform::Scene& scene, const char* name, Transform& parent, Vec3 position, Vec3 euler = {}) {
  GameObject& go = scene.CreateGameObject(name, &parent);
  // Both values are relative to the parent, so the model follows whatever the parent does.
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
  return go.transform();
}

// Where each wearable sits: the head's things on top of the head, the neck's under the chin.
GameObject& WearModel(platform::Scene& scene, const PetItem& item, Transform& head, Transform& body) {
  const std::string_view name = item.name;
  // The slot is tested before the name, so a neck item hangs from the body and does not turn with
  // the head. Head items share the hat's spot except "Crown", which sits 0.04 higher and tilts
  // back 6 degrees instead of 8.
  Transform& spot = item.slot == WearSlot::Neck ? Spot(scene, "NeckSpot", body, {0, 0.98f, -0.4f})
                    : name == "Crown"           ? Spot(scene, "CrownSpot", head, {0, 0.3f, 0}, {-6, 0, 0})
                                      : Spot(scene, "HatSpot", head, {0, 0.26f, -0.02f}, {-8, 0, 0});
  return ItemModel(scene, item, spot);
}

GameObject& HungerBubble(platform::Scene& scene, Transform& root) {
  GameObject& bubble = models::ThoughtBubble(scene, Spot(scene, "BubbleSpot", root, {0.95f, 2.2f, -0.2f}));
  bubble.name = "HungerBubble";
  // The apple is a child of the bubble, so hiding or showing the bubble takes it along; the
  // negative z brings it in front.
  models::Apple(scene, Spot(scene, "Thought", bubble.transform(), {0, -0.12f, -0.12f}, {0, 0, 0}));
  bubble.SetActive(false);
  return bubble;
}

GameObject& SleepMarks(platform::Scene& scene, Transform& root) {
  GameObject& marks = scene.CreateGameObject("SleepMarks", &root);
  // Placed from the pet's root and not its head, so the marks do not follow the head's own motion.
  marks.transform().SetLocalPosition({-0.2f, 1.5f, -0.5f});
  auto* text = marks.AddComponent<platform::TextMesh>();
  text->text = "z Z Z";
  text->color = platform::Color(0.95f, 0.95f, 1.0f);
  text->characterSize = 0.4f;
  text->anchor = platform::TextAnchor::MiddleCenter;
  marks.SetActive(false);
  return marks;
}

}  // namespace

void PetOutfit::Start() {
  Show();
}

void PetOutfit::Update() {
  // The models are gone through again only when the counter has moved since the last Show.
  if (seen_ != belongings::Changes()) Show();
}

void PetOutfit::Show() {
  seen_ = belongings::Changes();
  for (auto& [item, model] : models) {
    // Each model is set on or off by its own item, so one pass both hides what was taken off and
    // shows what was put on.
    if (GameObject* go = model.get()) go->SetActive(belongings::IsWorn(*item));
  }
}

void DressHousePet(platform::Scene& scene, PetController& pet, Transform& head, Transform& body) {
  GameObject& go = pet.gameObject();
  auto* outfit = go.AddComponent<PetOutfit>();
  for (const PetItem& item : PetItems()) {
    // The list also holds items that are not worn, and those get no model here.
    if (item.kind != PetItemKind::Wear) continue;
    GameObject& model = WearModel(scene, item, head, body);
    // Hidden at first; Start then shows the worn ones.
    model.SetActive(false);
    // The entry's address is stored, so the item list must stay in place as long as the outfit
    // lives.
    outfit->models.emplace_back(&item, platform::Ref<GameObject>(model));
  }
  auto* needs = go.AddComponent<PetNeeds>();
  needs->pet = &pet;
  needs->hungerBubble = &HungerBubble(scene, go.transform());
  needs->sleepMarks = &SleepMarks(scene, go.transform());
  // The poser has to be on the pet before this call to be linked; a pet without one still gets its
  // needs, bubble and marks.
  if (auto* poser = go.GetComponent<PetPoser>()) poser->needs = needs;
}

}  // namespace scenes
