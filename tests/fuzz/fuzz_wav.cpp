// The WAV reader on any bytes: a clip with samples in [-1, 1], or none and a logged reason.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/audio/wav.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEcho(false);
  platform::Log::Clear();
  const auto clip = platform::ParseWav(std::span(data, size), "fuzz.wav");
  if (clip) {
    for (const float sample : clip->data()) {
      if (!(sample >= -1.0f && sample <= 1.0f)) std::abort();
    }
  }
  return 0;
}
