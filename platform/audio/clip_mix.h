// The mixer's inner loop: one clip read at a playback rate, linearly interpolated and added into stereo
// output.
#pragma once

#include <span>

#include "platform/audio/audio_clip.h"

namespace platform {

// Adds out.size() / 2 stereo frames of `clip` into `out` (mono is heard on both sides), scaled by `gain`,
// reading from frame `position` and moving `step` clip frames per output frame; `position` advances. A
// looping read wraps (the last frame interpolates towards the first); a non-looping read returns false once
// it has passed the end, leaving the rest of `out` untouched. With gain 0 it only advances. A non-finite
// sample (or gain) adds silence.
bool MixClip(const AudioClip& clip, double& position, bool loop, double step, float gain,
             std::span<float> out);

}  // namespace platform
