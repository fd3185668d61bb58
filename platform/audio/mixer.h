// Mixer: renders every playing source into interleaved stereo at the output rate, scaled by the gains of
// their groups, clamped to [-1, 1] (non-finite samples are silence). It allocates nothing.
#pragma once

#include <span>

#include "platform/audio/audio_group.h"

namespace platform {

class AudioSource;

class Mixer {
 public:
  explicit Mixer(int outputRate = 44100) : rate_(outputRate) {}

  int outputRate() const { return rate_; }
  void SetOutputRate(int rate) { rate_ = rate; }

  // Overwrites `out` (two floats a frame) with the sum of `sources`, each scaled by its group's gain,
  // advancing each of them by out.size() / 2 output frames.
  void Render(std::span<AudioSource* const> sources, const AudioGains& gains, std::span<float> out) const;

 private:
  int rate_;
};

}  // namespace platform
