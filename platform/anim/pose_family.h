// How a state moves a model that has no skeleton: the desktop draws each family as a simple motion over
// the state's time. Whoever builds a controller picks one per state; nothing guesses it from a name.
#pragma once

#include <cstdint>

namespace platform {

enum class PoseFamily : std::uint8_t {
  Rest,     // holds still
  Breathe,  // a slow swell, with a blink now and then
  Bounce,   // two hops a play, squashing between them
  Turn,     // one full turn about Y a play
  Squash,   // squashes and springs back, eyes shut at the deepest
  Wag,      // rocks from side to side
  Walk,     // a quick bob and sway
  Sleep,    // lies low and leaning, eyes shut
  Talk,     // a quick pulse
  Tilt,     // leans to one side and back
  Blink,    // only the eyes close and open
};

}  // namespace platform
