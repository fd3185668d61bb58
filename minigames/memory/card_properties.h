// CardProperties: what a memory card knows about itself.
#pragma once

#include "platform/core/behaviour.h"

class CardProperties : public platform::Behaviour {
 public:
  // The pair number; the two cards of a pair share it.
  int Pair = 0;
  // The card belongs to a found pair.
  bool Solved = false;
  // The card is one of the two turned in the current attempt.
  bool Selected = false;
};
