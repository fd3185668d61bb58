// PlayerPrefsKey: persisted purse and strength, process-wide pacing flags, pointer-over-UI checks.
#include "pet/player_prefs_key.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/core/wall_clock.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_camera.h"

// Keeps the purse and strength in the current engine's settings store, holds pacing flags for the
// whole process and answers whether the pointer is over UI. The stored values are read afresh on
// each call, with no copy kept here. The flags are plain statics, so a registered hook calls Reset
// to put them back.
bool PlayerPrefsKey::IsFirstLoad = true;
bool PlayerPrefsKey::IsShowAdsBefore = false;
bool PlayerPrefsKey::IsShowNativeMore = false;
int PlayerPrefsKey::GameSceneAdsShowNum = 0;
int PlayerPrefsKey::GameSceneAdsShowNumMax = 2;
float PlayerPrefsKey::MoreCloseTime = 0;
bool PlayerPrefsKey::isShowFullAds = false;

namespace {

const platform::ResetHook kReset([] { PlayerPrefsKey::Reset(); });

// An engine must be current before the purse, strength or pointer calls are used.
platform::Engine& CurrentEngine() {
  return *platform::Engine::Current();
}
platform::Prefs& Store() {
  return platform::Prefs::Of(CurrentEngine());
}

}  // namespace

// These values repeat the initialisers above; a change to one has to be made in both places.
void PlayerPrefsKey::Reset() {
  IsFirstLoad = true;
  IsShowAdsBefore = false;
  IsShowNativeMore = false;
  GameSceneAdsShowNum = 0;
  GameSceneAdsShowNumMax = 2;
  MoreCloseTime = 0;
  isShowFullAds = false;
}

void PlayerPrefsKey::AddGameCoins(int Coins) {
  // Summed wide and saturated: a purse near the limit stays full instead of wrapping round to empty.
  const std::int64_t sum = std::int64_t{GetGameCoins()} + Coins;
  // Spending 250 from a purse of 200 stores 0, and the caller is not told of the shortfall.
  Store().SetInt("GameCoins",
                 static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

int PlayerPrefsKey::GetGameCoins() {
  return Store().GetInt("GameCoins", 200);
}

int PlayerPrefsKey::GetStrengthValue() {
  return Store().GetInt("StrengthValue", 100);
}

int PlayerPrefsKey::GetStrength() {
  return GetStrengthValue();
}

void PlayerPrefsKey::SetStrengthValue(int value) {
  Store().SetInt("StrengthValue", value > 100 ? 100 : value);
}

std::string PlayerPrefsKey::getStrengthTime() {
  return Store().GetString("StrengthTime", "0");
}

void PlayerPrefsKey::SetStrengthTime() {
  platform::LocalDateTime now = platform::WallClock::Now();
  // The 3rd at 01:02:05 gives 259200 + 3600 + 120 + 5 = 262925, stored in May as "5-262925".
  int second = timeChangeToSecond(now.day, now.hour, now.minute, now.second);
  Store().SetString("StrengthTime", std::to_string(now.month) + "-" + std::to_string(second));
}

int PlayerPrefsKey::timeChangeToSecond(int day, int hour, int minute, int second) {
  return day * 86400 + hour * 3600 + minute * 60 + second;
}

bool PlayerPrefsKey::IsMouseOverUI() {
  platform::Engine& engine = CurrentEngine();
  platform::UICamera* camera = platform::UICamera::current(engine);
  // Without an event camera the pointer counts as not over a widget.
  return camera && camera->Raycast(platform::ReadPointer(platform::Input::Of(engine)).position) != nullptr;
}

bool PlayerPrefsKey::IsMouseOveUGUI() {
  platform::Engine& engine = CurrentEngine();
  platform::EventSystem* events = platform::EventSystem::current(engine);
  if (events && events->IsPointerOverGameObject()) return true;
  // A close time of 12.0 keeps this true until the clock reaches 12.5.
  return engine.time.time - MoreCloseTime < 0.5f;
}
