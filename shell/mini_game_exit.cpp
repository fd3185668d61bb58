// The mini-games' way back to the hub.
#include "shell/mini_game_exit.h"

#include "pet/mini_game_data.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "shell/mobile_ads_manager.h"
#include "shell/scene_names.h"

// Leaves a mini-game by steps chained on one temporary, which lives until the statement ends. The
// hub steps return void, so they can only come last. The object holds just the engine reference;
// the time stamp, purse and ads belong to MiniGameData, PlayerPrefsKey and the ad facade.
void MiniGameExit::Standard(platform::Engine& engine, int coins) {
  MiniGameExit(engine).StampTime().AddCoins(coins).ToHubAfterAd();
}

MiniGameExit& MiniGameExit::StampTime() {
  MiniGameData::Game_Start_Time = engine_.time.time;
  return *this;
}

MiniGameExit& MiniGameExit::AddCoins(int coins) {
  PlayerPrefsKey::AddGameCoins(coins);
  return *this;
}

MiniGameExit& MiniGameExit::ShowAd() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->ShowInterstitialAds("");
  return *this;
}

void MiniGameExit::ToHubAfterAd() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance()) {
    ads->ShowInterstitialAds(SceneNames::kGames);
  } else {
    ToHubNow();
  }
}

void MiniGameExit::ToHubNow() {
  engine_.LoadScene(SceneNames::kGames);
}
