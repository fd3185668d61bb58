// PetNeeds: what the pet's strength does in a room. Play costs strength (each big action), sleep gives it
// back over time, food when it eats; the clock's drops are settled when the room starts.
// Strength never stops the pet doing anything: it only changes how it looks (PetPoser reads LookOf) and
// shows the thought bubble that asks for food.
#pragma once

#include "pet/look/pet_motion.h"
#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/object.h"

class PetController;

class PetNeeds : public platform::Behaviour {
 public:
  // Seconds of the eating animation.
  static constexpr float kEatSeconds = 2.4f;

  platform::Ref<PetController> pet;
  // Shown while the pet is hungry and awake; may be empty.
  platform::Ref<platform::GameObject> hungerBubble;
  // Shown while it sleeps; may be empty.
  platform::Ref<platform::GameObject> sleepMarks;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Lies down with its eyes shut and gets a point back every pet_strength::kSleepSecondsPerPoint.
  void Sleep();
  void Wake();
  bool sleeping() const { return sleeping_; }
  // Plays the eating animation from its start.
  void Eat();
  bool eating() const { return eatElapsed_ >= 0; }

  // The strength, sleep and meal as the pet's look shows them.
  scenes::NeedsLook Look() const;

 private:
  void ShowMarks();

  platform::CallbackHandle actions_;
  int strength_ = 100;
  bool sleeping_ = false;
  float sleptFor_ = 0;
  float eatElapsed_ = -1;
};
