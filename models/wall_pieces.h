// Things that hang on a room's walls. Each has its back on the wall (local z 0), faces -Z and builds its
// parts under a new root of the given name, centred on the parent's origin.
#pragma once

#include "platform/core/scene.h"

namespace models {

// "Sky", "Cloud0", "Cloud1", "FrameTop", "FrameBottom", "FrameLeft", "FrameRight", "BarAcross", "BarDown",
// "Sill", "CurtainLeft", "CurtainRight" (each with "Fold0".."Fold2"): a window `size` wide and high (the
// frame's outside) with a sunny sky behind it and curtains drawn to its sides.
platform::GameObject& Window(platform::Scene& scene, platform::Transform& parent, platform::Vec2 size,
                             const char* name = "Window");
// "Frame", "Paper", "Pad" (with "PadBody", "PadGripLeft", "PadGripRight", "PadCrossAcross", "PadCrossDown",
// "PadButtonA", "PadButtonB") and the text mesh "Label": a framed poster `size` across showing a game pad
// over `label`.
platform::GameObject& GamesPoster(platform::Scene& scene, platform::Transform& parent, platform::Vec2 size,
                                  const char* label, const char* name = "GamesPoster");

}  // namespace models
