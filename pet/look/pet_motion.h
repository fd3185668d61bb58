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

// The motion in state `stateHash` (a HashName of the state's name) at `normalizedTime` (1 per play of the
// state); `seconds` is a free-running clock for breathing and blinking. Unknown states stand still.
PetMotion EvaluatePetMotion(int stateHash, float normalizedTime, float seconds);

}  // namespace scenes
