// MiniGameExit: how every mini-game leaves for the hub. The standard way out does three steps in this order:
//   1. StampTime()   - the game clock goes into MiniGameData::Game_Start_Time;
//   2. AddCoins(n)   - the play's coins go into the purse (PlayerPrefsKey::AddGameCoins);
//   3. ToHubAfterAd() - the ad facade shows a full-screen ad, then loads "Games" (at once when no ad is
//   ready).
// Games that leave differently say so at the call site by choosing and ordering the steps themselves:
//
//   MiniGameExit::Standard(engine(), coins);                               // puzzle (then zero its count)
//   MiniGameExit(engine()).AddCoins(coins).StampTime().ToHubAfterAd();     // runner: coins first
//   MiniGameExit(engine()).StampTime().ToHubAfterAd();                     // quiz: coins paid at game end
//   MiniGameExit(engine()).ToHubAfterAd();                                 // brick breaker
//   MiniGameExit(engine()).ShowAd().ToHubNow();                            // memory cards
//   MiniGameExit(engine()).ShowAd().AddCoins(coins).ToHubNow();            // jumper, back key
//   MiniGameExit(engine()).AddCoins(coins).ToHubNow();                     // jumper, exit button
//   MiniGameExit(engine()).ToHubNow();                                     // lane hopper, back key
//
// Every step runs at once, when it is called; the two ToHub steps end the chain. Nothing is kept: make one
// on the stack in the handler that leaves. Without an ad facade (the app is quitting) ShowAd does nothing and
// ToHubAfterAd loads the hub directly, so a player is never left in a game with no way out.
#pragma once

namespace platform {
class Engine;
}

class MiniGameExit {
 public:
  explicit MiniGameExit(platform::Engine& engine) : engine_(engine) {}

  // The standard form: StampTime, AddCoins(coins), ToHubAfterAd.
  static void Standard(platform::Engine& engine, int coins);

  // Step 1: the game clock (scaled seconds since the start) into MiniGameData::Game_Start_Time.
  MiniGameExit& StampTime();
  // Step 2: `coins` into the purse (negative spends; the purse never goes below 0).
  MiniGameExit& AddCoins(int coins);
  // A full-screen ad that switches no scene (ShowInterstitialAds with the empty name).
  MiniGameExit& ShowAd();

  // Step 3: ShowInterstitialAds("Games"): the hub follows the ad, or comes at once when none is ready.
  void ToHubAfterAd();
  // Loads "Games" directly, at the end of this frame, whatever an ad is doing.
  void ToHubNow();

 private:
  platform::Engine& engine_;
};
