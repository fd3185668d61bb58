// AudioSources: the holder of the puzzle's audio sources; the first one made survives every level reload.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace GameDrawLine {

class AudioSources : public platform::Behaviour {
 public:
  static platform::Ref<AudioSources> audioSourcesInstance;

  void Awake() override;
};

}  // namespace GameDrawLine
