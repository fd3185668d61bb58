// The states of the pet's voice-repeat machine.
#pragma once

enum class RepeatStates { Idle = 0, Listen = 1, Speak = 2, PlayAction = 3, Stop = 4 };

const char* AnimalsStateName(RepeatStates state);
