// Focusable: marks a stop for the keyboard and gamepad focus. On a button (which the focus visits anyway) it
// makes it the likely choice of its panel or gives it a shortcut key; on a world object (no widget) it makes
// the point where the main camera sees the object a stop, which the focus presses by tapping there.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/math/types.h"

namespace platform {

class Focusable final : public Behaviour {
 public:
  // Higher is likelier: the focus starts on the stop with the highest.
  int priority = 0;
  // A world stop's ring, in reference pixels.
  Vec2 size{120, 120};
  // When set, the ring covers this much of the world instead (across and up as the camera sees it), so it
  // fits a card or a bed however near the camera is.
  Vec2 worldSize{0, 0};
  // A key name that presses this stop wherever the focus is, while a tap could reach it (a game's pause
  // button answers "pause"); empty: none.
  std::string shortcut;

  // Moves the focus here as soon as this is a stop (see UiFocus::Claim).
  void TakeFocus();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
