// AudioListener: the ear of the scene. Its volume and pause are global to the current engine (the one
// Engine::Current() names), so game code sets them without holding a listener.
#pragma once

#include "platform/core/behaviour.h"

namespace platform {

class AudioListener : public Behaviour {
 public:
  // 0..1, scaling everything the engine plays.
  static float volume();
  static void SetVolume(float volume);
  // While paused, every source holds where it is and the output is silent.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace platform
