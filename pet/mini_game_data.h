// Process-wide counters and the exit time stamp shared by the mini-games.
#pragma once

class MiniGameData {
 public:
  static int Game_BreakOut_Ads_Num;
  static int Game_Car_Ads_Num;
  // Game-clock seconds of the last exit from a mini-game.
  static float Game_Start_Time;

  static void Reset();
};
