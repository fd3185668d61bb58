// The pet's strength in a room.
#include "pet/pet_needs.h"

#include "pet/pet_controller.h"
#include "pet/pet_strength.h"
#include "pet/strength_clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

// Keeps a cached strength in step with the stored one and turns it, with the sleep and meal
// timers, into the pet's look and two marks. Start settles the clock and subscribes to finished
// actions, which spend strength. Update then earns points in sleep or rereads the store, runs the
// meal timer and refreshes the marks; OnDestroy drops the subscription.
void PetNeeds::Start() {
  strength_ = pet_strength::SettleNow();
  if (PetController* p = pet.get()) {
    // Codes above 0 are big actions; the entrance and the floor taps are free.
    actions_ = p->MoveComplete.Add(*this, [this](platform::Object&, int code) {
      if (code > 0) strength_ = pet_strength::Change(-pet_strength::kActionCost);
    });
  }
  ShowMarks();
}

void PetNeeds::OnDestroy() {
  if (PetController* p = pet.get(); p && actions_) p->MoveComplete.Remove(actions_);
}

void PetNeeds::Update() {
  const platform::Time& time = engine().time;
  if (sleeping_) {
    sleptFor_ += time.deltaTime;
    if (sleptFor_ >= pet_strength::kSleepSecondsPerPoint) {
      // Subtracts instead of zeroing, so time past the threshold counts toward the next point.
      sleptFor_ -= pet_strength::kSleepSecondsPerPoint;
      if (strength_ < pet_strength::kMax) strength_ = pet_strength::Change(1);
    }
  } else {
    // Whatever else changed it (food, the clock's drops that the strength bar settles) shows at once.
    strength_ = pet_strength::Stored();
  }
  if (eatElapsed_ >= 0) {
    eatElapsed_ += time.deltaTime;
    if (eatElapsed_ >= kEatSeconds) eatElapsed_ = -1;
  }
  ShowMarks();
}

void PetNeeds::Sleep() {
  if (sleeping_) return;
  sleeping_ = true;
  sleptFor_ = 0;
  ShowMarks();
}

void PetNeeds::Wake() {
  sleeping_ = false;
  ShowMarks();
}

void PetNeeds::Eat() {
  eatElapsed_ = 0;
  strength_ = pet_strength::Stored();
  ShowMarks();
}

scenes::NeedsLook PetNeeds::Look() const {
  // A meal is given as progress from 0 towards 1: 1.2 s of the 2.4 s is 0.5, and -1 means no meal.
  return {.strength = strength_, .sleeping = sleeping_, .eating = eating() ? eatElapsed_ / kEatSeconds : -1};
}

void PetNeeds::ShowMarks() {
  const bool hungry = strength_ <= pet_strength::kHungry && !sleeping_ && !eating();
  if (platform::GameObject* bubble = hungerBubble.get(); bubble && bubble->activeSelf() != hungry) {
    bubble->SetActive(hungry);
  }
  if (platform::GameObject* marks = sleepMarks.get(); marks && marks->activeSelf() != sleeping_) {
    marks->SetActive(sleeping_);
  }
}
