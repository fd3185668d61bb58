// How the pet moves in each of its animator's states: a pure function from the state and its time to the
// pose of the pet's parts, so every touch type answers in its own way (a pleased squint and ear wiggle for
// the head, a giggle bounce for the belly, a hop for the feet, a turn of the face or a spin for swipes) and
// the multi-tap answers are bigger. PetPoser applies it to the pet's look every frame.
#pragma once

#include "platform/math/types.h"

namespace scenes {

struct PetMotion {
  // The whole look, about the pet's feet: offset, Euler degrees, scale.
  platform::Vec3 offset{0, 0, 0};
  platform::Vec3 euler{0, 0, 0};
  platform::Vec3 scale{1, 1, 1};
  // The head about its centre, Euler degrees.
  platform::Vec3 head{0, 0, 0};
  // Both ears turn by this many degrees, the left one the other way round.
  float ears = 0;
  // 0 eyes open .. 1 shut (a squint, a blink).
  float eyesShut = 0;
  // 0 closed .. 1 wide open, on top of what the voice opens.
  float mouth = 0;
};

// How the pet feels, as its look shows it.
struct NeedsLook {
  int strength = 100;
  bool sleeping = false;
  // 0 .. 1 through a meal; below 0 when it is not eating.
  float eating = -1;
};

// The motion in state `stateHash` (a HashName of the state's name) at `normalizedTime` (1 per play of the
// state); `seconds` is a free-running clock for breathing and blinking. Unknown states stand still.
PetMotion EvaluatePetMotion(int stateHash, float normalizedTime, float seconds);

// `m`, the motion of state `stateHash`, as a pet that feels `needs` does it. Asleep it lies on its side with
// its eyes shut, breathing slowly; eating, it chomps. Resting (idle, listening, talking), a tired pet
// breathes slower with drooping ears and yawns now and then, and a hungry one lies down; touches and big
// actions play as they are, so strength never stops the pet doing anything.
void ApplyNeeds(PetMotion& m, int stateHash, const NeedsLook& needs, float seconds);

}  // namespace scenes
