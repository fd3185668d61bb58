// The puzzle's progress within one process: which mission and level to play next, and what this run has
// earned. Not saved; it survives scene switches because every level is a fresh load of the play scene.
#pragma once

namespace GameDrawLine {

class GameDrawLineData {
 public:
  // Index of the current mission, 0 to 3 ("Mission-" + (value + 1)).
  static int Current_Big_Level;
  static int Current_Big_Level_Count;
  // Level number within the mission, from 1.
  static int Wantlevel_id;
  // Levels completed in this process.
  static int Current_Cup;
  // Coins earned since the puzzle last paid out.
  static int Current_Coin;

  static void Reset();
};

}  // namespace GameDrawLine
