// Settings of the pet's house that are configuration rather than scene layout: the promoted apps behind the
// "SmallGame" sign and the pitch of the pet's repeat voice.
#pragma once

#include <array>
#include <string>

#include "platform/render/picture_symbol.h"

namespace scenes {

struct HouseConfig {
  // Package identifiers opened (as store links) by the sign's pictures "left_000", "left_001", "left_002".
  std::array<std::string, 3> smallGamePackages{"com.pompom.hopway", "com.pompom.veerway",
                                               "com.pompom.drawline"};
  // The picture the sign shows, and the symbol on it.
  std::string smallGameSprite = "left_000";
  platform::PictureSymbol smallGameSymbol = platform::PictureSymbol::Back;
  // Playback rate of the repeated voice: faster, and so higher, than the user's.
  float voicePitch = 1.5f;
};

// The defaults; scenes read it when they are built.
const HouseConfig& DefaultHouseConfig();

}  // namespace scenes
