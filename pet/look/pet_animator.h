// The animator controllers of the house: the pet's (touches, swipes, multi-taps, big actions, entrance,
// listening and talking), the main camera's opening move and the toy ball's bounce.
#pragma once

#include <memory>
#include <span>

#include "platform/anim/animator_controller.h"
#include "platform/math/types.h"

namespace scenes {

// The big action numbers the pet has states for: "action1" to "action8" from the menu's buttons, and
// "action11" to "action15" from its random-action cycle (11 starts the ball play, 12 the frisbee play).
std::span<const int> PetActionNumbers();
// The largest of them: BigActions holds an entry for every number up to it.
inline constexpr int kPetLastAction = 15;

// Seconds of the pet's entrance and of the camera's opening move.
inline constexpr float kPetEntranceSeconds = 3.0f;
inline constexpr float kCameraPrologueSeconds = 3.0f;

// Built once per process and shared by every pet.
std::shared_ptr<const platform::AnimatorController> PetAnimatorController();

// A camera pose: local position and Euler angles in degrees.
struct CameraPose {
  platform::Vec3 position{0, 0, 0};
  platform::Vec3 euler{0, 0, 0};
};
// "Prologue" swings the camera from `from` to `to` and leaves it there.
std::shared_ptr<const platform::AnimatorController> CameraAnimatorController(const CameraPose& from,
                                                                             const CameraPose& to);
// "Play" bounces the ball once off its resting spot (its parent's origin).
std::shared_ptr<const platform::AnimatorController> BallAnimatorController();

}  // namespace scenes
