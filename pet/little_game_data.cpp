// LittleGameData's process-wide values.
#include "pet/little_game_data.h"

#include "platform/core/reset_registry.h"

// Defines the mini-games' shared counters and time stamp; Reset returns them to their starting
// zeros, and kReset hands it to the reset registry.
int LittleGameData::Game_BreakOut_Ads_Num = 0;
int LittleGameData::Game_Car_Ads_Num = 0;
float LittleGameData::Game_Start_Time = 0;

void LittleGameData::Reset() {
  Game_BreakOut_Ads_Num = 0;
  Game_Car_Ads_Num = 0;
  Game_Start_Time = 0;
}

namespace {
const platform::ResetHook kReset([] { LittleGameData::Reset(); });
}
