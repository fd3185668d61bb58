// Linear-interpolating clip reader. The bulk of each pass runs without bounds checks: only the frames whose
// right-hand neighbour lies past the clip's end take the slow path.
#include "platform/audio/clip_mix.h"

#include <cmath>
#include <cstddef>

#include "platform/audio/finite_samples.h"

namespace platform {
namespace {

// Frames j in [0, limit) with position + j × step < edge.
std::size_t FramesBefore(double position, double step, double edge, std::size_t limit) {
  if (position >= edge) return 0;
  double n = std::ceil((edge - position) / step);
  std::size_t count = n < static_cast<double>(limit) ? static_cast<std::size_t>(n) : limit;
  // ceil of a rounded quotient may overshoot by one.
  while (count > 0 && position + static_cast<double>(count - 1) * step >= edge) --count;
  return count;
}

template <int Channels>
void MixInside(const float* data, double position, double step, float gain, float* out, std::size_t frames) {
  for (std::size_t j = 0; j < frames; ++j) {
    const double p = position + static_cast<double>(j) * step;
    const std::size_t i = static_cast<std::size_t>(p);
    const float f = static_cast<float>(p - static_cast<double>(i));
    const float* s = data + i * Channels;
    // A clip written in place may hold NaN: heard as silence, it leaves the other sources their sound.
    if constexpr (Channels == 1) {
      const float v = FiniteOrSilence((s[0] + (s[1] - s[0]) * f) * gain);
      out[2 * j] += v;
      out[2 * j + 1] += v;
    } else {
      out[2 * j] += FiniteOrSilence((s[0] + (s[2] - s[0]) * f) * gain);
      out[2 * j + 1] += FiniteOrSilence((s[1] + (s[3] - s[1]) * f) * gain);
    }
  }
}

// One frame within the clip's last sample: it interpolates towards the first frame when looping, else
// silence.
void MixLast(const AudioClip& clip, double position, bool loop, float gain, float* out) {
  const std::span<const float> d = clip.data();
  const int ch = clip.channels();
  const std::size_t last = static_cast<std::size_t>(clip.samples() - 1) * static_cast<std::size_t>(ch);
  const float f = static_cast<float>(position - static_cast<double>(clip.samples() - 1));
  for (int c = 0; c < 2; ++c) {
    const std::size_t k = static_cast<std::size_t>(ch == 1 ? 0 : c);
    const float a = d[last + k];
    const float b = loop ? d[k] : 0.0f;
    out[c] += FiniteOrSilence((a + (b - a) * f) * gain);
  }
}

}  // namespace

bool MixClip(const AudioClip& clip, double& position, bool loop, double step, float gain,
             std::span<float> out) {
  const std::size_t frames = out.size() / 2;
  const double length = clip.samples();
  if (step <= 0 || frames == 0) return loop || position < length;

  if (gain == 0.0f) {
    position += static_cast<double>(frames) * step;
    if (position < length) return true;
    if (!loop) return false;
    position = std::fmod(position, length);
    return true;
  }

  const float* data = clip.data().data();
  double pos = position;
  std::size_t k = 0;
  while (k < frames) {
    if (pos >= length) {
      if (!loop) {
        position = pos;
        return false;
      }
      pos = std::fmod(pos, length);
    }
    if (pos < length - 1) {
      const std::size_t inside = FramesBefore(pos, step, length - 1, frames - k);
      if (clip.channels() == 1) {
        MixInside<1>(data, pos, step, gain, out.data() + 2 * k, inside);
      } else {
        MixInside<2>(data, pos, step, gain, out.data() + 2 * k, inside);
      }
      k += inside;
      pos += static_cast<double>(inside) * step;
    } else {
      MixLast(clip, pos, loop, gain, out.data() + 2 * k);
      ++k;
      pos += step;
    }
  }
  if (pos >= length) {
    if (!loop) {
      position = pos;
      return false;
    }
    pos = std::fmod(pos, length);
  }
  position = pos;
  return true;
}

}  // namespace platform
