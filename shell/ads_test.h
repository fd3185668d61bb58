// AdsTest: the ad test scene's buttons (scene loads by build index, clearing the game's settings, the
// cross-promotion window) and its cross-promotion button, which appears once a promotion has loaded.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class AdsTest : public platform::Behaviour {
 public:
  // Configuration; may be absent.
  platform::Ref<platform::GameObject> crossBtn;
  // The scene names that build indexes 0, 1 and 2 stand for.
  std::vector<std::string> BuildScenes;
  static constexpr const char* kNotLoadedNotice = "No promotion has loaded yet.";

  // Keys Clear deletes besides the game's own table (the shops' unlock keys).
  std::vector<std::string> ExtraSettingsKeys;

  void Start() override;
  const platform::OperationTable* Operations() const override;

  // Build index 1, 2 and 0.
  void TestScene();
  void AdsScene();
  void Back();
  // Deletes this game's settings, and only those.
  void Clear();
  void ShowPromoWindow(int hour);

  // Until crossBtn is active: every second, activates it once the promotion has loaded.
  platform::Coroutine CrossButtonCheck();

 private:
  void LoadBuildIndex(int index);
};
