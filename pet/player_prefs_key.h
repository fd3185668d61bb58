// The purse and strength values kept in the settings store, the process-wide ad and promotion pacing flags,
// and the two pointer-over-UI checks every tap handler of the house and the hub consults.
#pragma once

#include <string>

class PlayerPrefsKey {
 public:
  static bool IsFirstLoad;
  static bool IsShowAdsBefore;
  static bool IsShowNativeMore;
  static int GameSceneAdsShowNum;
  static int GameSceneAdsShowNumMax;
  static float MoreCloseTime;
  static bool isShowFullAds;

  // Adds `Coins` (negative to spend) to the purse, which never goes below 0.
  static void AddGameCoins(int Coins);
  static int GetGameCoins();
  static int GetStrengthValue();
  static int GetStrength();
  // Stores `value`, or 100 when it is above 100.
  static void SetStrengthValue(int value);
  static std::string getStrengthTime();
  // Stores the local month and the second of that month as "<month>-<second>".
  static void SetStrengthTime();
  static int timeChangeToSecond(int day, int hour, int minute, int second);

  // The toolkit's ray test from its event camera hits a widget at the pointer.
  static bool IsMouseOverUI();
  // The engine UI event system has the pointer over an element, or the cross-promotion window moved on less
  // than 0.5 s of game clock ago.
  static bool IsMouseOveUGUI();

  // Back to the values of a new process.
  static void Reset();
};
