// Mixer: renders every playing source into interleaved stereo at the output rate, with the listener's volume,
// clamped to [-1, 1]. It allocates nothing.
#pragma once

#include <span>

namespace platform {

class AudioSource;

class Mixer {
 public:
  explicit Mixer(int outputRate = 44100) : rate_(outputRate) {}

  int outputRate() const { return rate_; }
  void SetOutputRate(int rate) { rate_ = rate; }

  // Overwrites `out` (two floats a frame) with the sum of `sources` × listenerVolume, advancing each of them
  // by out.size() / 2 output frames.
  void Render(std::span<AudioSource* const> sources, float listenerVolume, std::span<float> out) const;

 private:
  int rate_;
};

}  // namespace platform
