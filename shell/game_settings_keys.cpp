// The table of the game's settings keys.
#include "shell/game_settings_keys.h"

#include "pet/pet_items.h"
#include "pet/strength_clock.h"
#include "platform/core/scene_registry.h"

std::vector<std::string> GameSettingsKeys(const platform::SceneRegistry& scenes) {
  std::vector<std::string> keys{
      "GameCoins",      "StrengthValue", "StrengthTime", "HaveBuyBall",        "StateDog_0",
      "CurrentDog",     "FirstLoadMore", "MoreGameLink", "Memory_Score",       "GameDrawLineCup",
      "CurrentPlayer",  "SoundVolume",   "Money",        "GameBreakBestScore", "HIGHSCORE",
      "MutePreference", "bestScore",     "sound",
  };
  keys.push_back(pet_strength::kStampKey);
  // What the pet owns, wears and has placed.
  for (const PetItem& item : PetItems()) {
    keys.push_back(std::string("Owned_") + item.name);
    if (item.kind == PetItemKind::Decoration) keys.push_back(std::string("Placed_") + item.name);
  }
  for (WearSlot slot : kWearSlots) keys.push_back(std::string("Worn_") + SlotName(slot));
  // The lane-hopping game and the runner keep their high score under their scene's name.
  for (int i = 0; i < scenes.count(); ++i) keys.push_back(std::string(scenes.NameAt(i)) + "_HighScore");
  return keys;
}
