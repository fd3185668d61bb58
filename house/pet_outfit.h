// What the pet wears and how its needs show in every room: the wearables' models on its head and neck (the
// stored "Worn_" slots pick which show), the thought bubble asking for food and the sleep marks.
#pragma once

#include <utility>
#include <vector>

#include "pet/pet_items.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

class PetController;

namespace scenes {

// Shows the model of each wearable that is worn, at Start and whenever the belongings change.
class PetOutfit : public platform::Behaviour {
 public:
  std::vector<std::pair<const PetItem*, platform::Ref<platform::GameObject>>> models;

  void Start() override;
  void Update() override;

 private:
  void Show();
  unsigned seen_ = 0;
};

// Builds the wearables under the pet's `head` and `body` looks, its needs (PetNeeds, linked to its poser)
// with the bubble and the marks, under the pet's root.
void DressHousePet(platform::Scene& scene, PetController& pet, platform::Transform& head,
                   platform::Transform& body);

}  // namespace scenes
