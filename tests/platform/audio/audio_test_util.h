// Shared helpers of the audio tests: signal measurements and a harness with one audio source.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/testing/harness.h"

namespace platform::test {

// Rising zero crossings of channel `channel` of interleaved samples (`stride` floats a frame).
inline int RisingCrossings(std::span<const float> s, int stride = 1, int channel = 0) {
  int count = 0;
  for (std::size_t i = static_cast<std::size_t>(channel + stride); i < s.size();
       i += static_cast<std::size_t>(stride)) {
    if (s[i - static_cast<std::size_t>(stride)] < 0 && s[i] >= 0) ++count;
  }
  return count;
}

inline float Peak(std::span<const float> s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

// True when some kept log line at `level` contains `part`.
inline bool LoggedContaining(LogLevel level, std::string_view part) {
  return std::any_of(Log::Lines().begin(), Log::Lines().end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(part) != std::string::npos;
  });
}

// A harness with an object "Speaker" carrying an AudioSource, and the audio system's output kept in memory.
class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture()
      : source(*h.engine().CreateGameObject("Speaker").AddComponent<AudioSource>()),
        audio(h.engine().System<AudioSystem>()),
        output(audio.SetDevice(std::make_unique<MemoryAudioDevice>())) {}

  AudioSource* AddSource(const char* name) {
    return h.engine().CreateGameObject(name).AddComponent<AudioSource>();
  }

  testing::Harness h;
  AudioSource& source;
  AudioSystem& audio;
  MemoryAudioDevice& output;
};

}  // namespace platform::test
