// Names of the voice machine's states, as its debug label shows them.
#include "pet/animals_states.h"

const char* AnimalsStateName(AnimalsStates state) {
  switch (state) {
    case AnimalsStates::Idle:
      return "Idle";
    case AnimalsStates::Listen:
      return "Listen";
    case AnimalsStates::Speak:
      return "Speak";
    case AnimalsStates::PlayAction:
      return "PlayAction";
    case AnimalsStates::Stop:
      return "Stop";
  }
  return "Unknown";
}
