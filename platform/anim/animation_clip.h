// A clip of the legacy clip player: a named stretch of time with a wrap mode and events. The pose itself is
// not modelled; clips exist for their timing, their events and their reported weights.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/animation_event.h"

namespace platform {

// Default takes the clip's (or, for a clip, Once). Once stops and rewinds at the end; ClampForever holds the
// last frame and keeps playing.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct AnimationClip {
  std::string name;
  // Seconds; a non-positive length plays as an instant.
  float length = 1;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationEvent> events;
};

}  // namespace platform
