// Samples from outside (a capture device, a decoder, a game's own writes) may be NaN or infinite: those are
// heard as silence, and nothing else than a number in [-1, 1] reaches the speaker.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

inline float FiniteOrSilence(float sample) {
  return std::isfinite(sample) ? sample : 0.0f;
}

inline void SilenceNonFinite(std::span<float> samples) {
  for (float& s : samples) s = FiniteOrSilence(s);
}

// The last guard before the speaker: a sum that overflowed or went NaN is silence, the rest is clamped.
inline float SpeakerSample(float sample) {
  return std::clamp(FiniteOrSilence(sample), -1.0f, 1.0f);
}

}  // namespace platform
