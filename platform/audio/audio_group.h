// The groups a player sets volumes for: sound effects, the pet's voice and music.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

enum class AudioGroup : std::uint8_t { Effects, Voice, Music };
inline constexpr int kAudioGroupCount = 3;

// What every source of a group is scaled by when mixed (listener volume × group volume, 0 when muted), and
// whether the listener holds everything.
struct AudioGains {
  std::array<float, kAudioGroupCount> group{1, 1, 1};
  bool paused = false;
  float of(AudioGroup g) const { return group[static_cast<std::size_t>(g)]; }
};

}  // namespace platform
