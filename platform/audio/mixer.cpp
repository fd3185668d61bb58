// Sums the sources, then guards the sum against clipping.
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/audio/finite_samples.h"

namespace platform {

void Mixer::Render(std::span<AudioSource* const> sources, const AudioGains& gains,
                   std::span<float> out) const {
  std::fill(out.begin(), out.end(), 0.0f);
  for (AudioSource* source : sources) source->Render(out, rate_, gains);
  for (float& s : out) s = SpeakerSample(s);
}

}  // namespace platform
