// The plush characters the hopper can play as, in the shop's order: the model's colours and ears serve the
// hopper in the lanes and its portrait in the shop alike.
#pragma once

#include <array>

#include "minigames/hop/content/hop_models.h"

namespace scenes::hop_characters {

struct Character {
  const char* name;
  hop_models::PlushColors colors;
  bool longEars;
};

inline constexpr std::array<Character, 3> kCharacters{{
    {"Bunny", {{0.97f, 0.93f, 0.9f}, {1.0f, 0.82f, 0.86f}, {1.0f, 0.72f, 0.8f}}, true},
    {"Bear", {{0.66f, 0.45f, 0.3f}, {0.93f, 0.8f, 0.62f}, {0.5f, 0.33f, 0.22f}}, false},
    {"Mint", {{0.56f, 0.86f, 0.74f}, {0.95f, 0.97f, 0.86f}, {0.98f, 0.6f, 0.7f}}, true},
}};

}  // namespace scenes::hop_characters
