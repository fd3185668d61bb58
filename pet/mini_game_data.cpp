// MiniGameData's process-wide values.
#include "pet/mini_game_data.h"

#include "platform/core/reset_registry.h"

// Holds the values the mini-games share and returns them to zero through a reset hook registered
// during static initialisation.
int MiniGameData::Game_BreakOut_Ads_Num = 0;
int MiniGameData::Game_Car_Ads_Num = 0;
float MiniGameData::Game_Start_Time = 0;

void MiniGameData::Reset() {
  Game_BreakOut_Ads_Num = 0;
  Game_Car_Ads_Num = 0;
  Game_Start_Time = 0;
}

namespace {
const platform::ResetHook kReset([] { MiniGameData::Reset(); });
}
