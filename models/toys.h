// The pet's toys as models: each builds its parts under a new root of the given name on `parent`, standing
// on the parent's origin and facing -Z. Sizes fit the shelf of the living room (about half a unit).
#pragma once

#include "platform/core/scene.h"

namespace models {

// "Body", "Cabin", "Roof", "WheelFrontLeft", "WheelFrontRight", "WheelBackLeft", "WheelBackRight",
// "HeadLight": 0.6 long (X), 0.3 high, 0.32 deep.
platform::GameObject& ToyCar(platform::Scene& scene, platform::Transform& parent,
                             const char* name = "ToyCar");
// "Box", "Lid", "RibbonAcross", "RibbonAlong", "BowLeft", "BowRight", "Knot": a 0.4 cube.
platform::GameObject& GiftBox(platform::Scene& scene, platform::Transform& parent,
                              const char* name = "GiftBox");
// "Mat", "Rim", "Leg0".."Leg3": a toy trampoline 0.5 across, 0.2 high.
platform::GameObject& Trampoline(platform::Scene& scene, platform::Transform& parent,
                                 const char* name = "Trampoline");
// "Body", "SpeakerGrille", "Dial", "DialWindow", "Knob", "Antenna", "AntennaTip", "Handle": 0.56 wide,
// 0.36 high, 0.26 deep.
platform::GameObject& Radio(platform::Scene& scene, platform::Transform& parent, const char* name = "Radio");
// "Plate", "HoleLeft", "HoleRight": a wall socket 0.26 square, its back on the wall (z 0) facing -Z, centred
// on the origin.
platform::GameObject& WallSocket(platform::Scene& scene, platform::Transform& parent,
                                 const char* name = "WallSocket");

}  // namespace models
