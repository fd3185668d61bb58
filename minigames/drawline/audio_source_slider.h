// AudioSourceSlider: a volume slider that starts at the volume of one of the puzzle's audio sources.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace GameDrawLine {

class AudioSourceSlider : public platform::Behaviour {
 public:
  std::string audioSourceHolderName = "AudioSources";
  int audioSourceIndex = 0;

  void Start() override;
};

}  // namespace GameDrawLine
