// The purse and the pet's strength as every house scene, the hub and the store show them: "Purse", a label
// whose text is the coin count, beside a coin, and "StrengthBar", a bar whose text is the strength (0-100),
// beside a heart. Each sits on a dark plate of its own, so it reads over any room.
#pragma once

#include "platform/core/scene.h"
#include "platform/math/types.h"

namespace scenes::status_widgets {

// Widths of the two plates, in reference pixels; both are kPlateHeight high.
inline constexpr float kPurseWidth = 170;
inline constexpr float kStrengthWidth = 250;
inline constexpr float kPlateHeight = 48;

// Each is centred `center` reference pixels from the `anchor` point of `parent`.
void AddPurse(platform::Scene& scene, platform::GameObject& parent, platform::Vec2 anchor,
              platform::Vec2 center);
void AddStrengthBar(platform::Scene& scene, platform::GameObject& parent, platform::Vec2 anchor,
                    platform::Vec2 center);

// Both side by side at the top middle of the screen, in a layer of their own under the toolkit `root`, over
// the scene's buttons and under its dialogs.
void AddStatusStrip(platform::Scene& scene, platform::GameObject& root);

}  // namespace scenes::status_widgets
