// The house's colours, shared by the models so rooms and props look of one piece.
#pragma once

#include "platform/math/color.h"

namespace models::palette {

using platform::Color;

// Components are red, green and blue from 0 to 1. Being inline, each colour is one object for the
// whole program, so any number of sources can include this header.
inline const Color kToyRed{0.86f, 0.2f, 0.18f};
inline const Color kToyBlue{0.22f, 0.5f, 0.86f};
inline const Color kToyYellow{0.98f, 0.8f, 0.2f};
inline const Color kToyGreen{0.35f, 0.72f, 0.32f};
inline const Color kToyPink{0.95f, 0.5f, 0.62f};
inline const Color kRubber{0.13f, 0.13f, 0.15f};
inline const Color kChrome{0.78f, 0.8f, 0.84f};
inline const Color kGlass{0.68f, 0.85f, 0.96f};
inline const Color kHole{0.08f, 0.07f, 0.08f};
// The room's ceiling and skirting, the cake's plate and a stripe of the ball all take this
// off-white, so a change here repaints them together.
inline const Color kWhitePaint{0.96f, 0.95f, 0.92f};
inline const Color kWoodLight{0.78f, 0.58f, 0.38f};
inline const Color kWoodDark{0.52f, 0.34f, 0.22f};
inline const Color kTerracotta{0.78f, 0.42f, 0.28f};
inline const Color kLeaf{0.28f, 0.62f, 0.3f};
inline const Color kLeafDark{0.2f, 0.5f, 0.26f};
inline const Color kSoil{0.3f, 0.2f, 0.14f};
inline const Color kSofa{0.33f, 0.56f, 0.62f};
inline const Color kCushion{0.93f, 0.78f, 0.42f};
inline const Color kCushionButton{0.62f, 0.42f, 0.18f};
// The shade of the unlit lamp; DeskLamp gives its lit shade a stronger colour of its own.
inline const Color kLampShade{1.0f, 0.9f, 0.66f};
inline const Color kWall{0.97f, 0.9f, 0.8f};
inline const Color kFloor{0.82f, 0.6f, 0.4f};
inline const Color kRug{0.86f, 0.42f, 0.36f};
inline const Color kSky{0.62f, 0.82f, 0.98f};
inline const Color kCurtain{1.0f, 0.84f, 0.55f};
inline const Color kGold{0.98f, 0.78f, 0.22f};
inline const Color kMint{0.64f, 0.9f, 0.78f};
inline const Color kCream{1.0f, 0.96f, 0.88f};

}  // namespace models::palette
