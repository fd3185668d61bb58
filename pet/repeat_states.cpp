// Names of the voice machine's states, as its debug label shows them.
#include "pet/repeat_states.h"

const char* AnimalsStateName(RepeatStates state) {
  switch (state) {
    case RepeatStates::Idle:
      return "Idle";
    case RepeatStates::Listen:
      return "Listen";
    case RepeatStates::Speak:
      return "Speak";
    case RepeatStates::PlayAction:
      return "PlayAction";
    case RepeatStates::Stop:
      return "Stop";
  }
  return "Unknown";
}
