// GameDrawLineData's process-wide values.
#include "minigames/drawline/game_draw_line_data.h"

#include "platform/core/reset_registry.h"

namespace GameDrawLine {

// Holds the run's counters and sets them back together. Reset repeats the start values given here,
// so the two lists must agree; the reset hook calls it.
int GameDrawLineData::Current_Big_Level = 0;
int GameDrawLineData::Current_Big_Level_Count = 0;
int GameDrawLineData::Wantlevel_id = 1;
int GameDrawLineData::Current_Cup = 0;
int GameDrawLineData::Current_Coin = 0;

void GameDrawLineData::Reset() {
  Current_Big_Level = 0;
  Current_Big_Level_Count = 0;
  Wantlevel_id = 1;
  Current_Cup = 0;
  Current_Coin = 0;
}

namespace {
const platform::ResetHook kReset([] { GameDrawLineData::Reset(); });
}

}  // namespace GameDrawLine
