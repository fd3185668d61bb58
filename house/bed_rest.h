// BedRest: the bedroom's bed. A tap on it (on its release) puts the pet to sleep: the room dims and the pet
// gets its strength back while it sleeps; any touch wakes it.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

class PetNeeds;

namespace scenes {

class BedRest : public platform::Behaviour {
 public:
  platform::Ref<PetNeeds> needs;
  // The dim veil over the room; tapping it wakes the pet.
  platform::Ref<platform::GameObject> veil;

  void Update() override;

  void Wake();

 private:
  bool TappedBed() const;
};

// Makes the bedroom's bed (its "BedTouch" collider on the "Item" layer) put `needs`'s pet to sleep, with the
// veil under the toolkit `root`.
BedRest& BuildBedRest(platform::Scene& scene, platform::GameObject& root, PetNeeds& needs);

}  // namespace scenes
