// JumperPanels: the jumper's three panels (start, in-game, game over), their labels and buttons, and the ways
// out: restart and exit pay the run's coins into the purse; the back key also shows an ad.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class UILabel;
}  // namespace platform

namespace GameJump {

class JumperGame;

class JumperPanels : public platform::Behaviour {
 public:
  // The start panel has not been dismissed since the scene was loaded.
  static bool firstLoad;

  platform::Ref<JumperGame> gameManager;
  platform::Ref<platform::UILabel> score, bestScore, gold, youscore, youcoin;
  platform::Ref<platform::GameObject> panelpause, panelmain, panelgameover;
  bool hasCheckedGameOver = false;

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void HandlePlayButton();
  void ShowButtons();
  void GameMainClose();
  void GameMainRestart();
  void BackTOSelectGameScene();
  void ExitLittleGame();
  void ShowGameOver();
  void EarnCoin();
  void ShowLoading();
  void FinishLoading();
  platform::Coroutine Restart();
  // The sound button: the sound service's ToggleMute (the service outlives this scene's buttons).
  void ToggleSound();

 private:
  void ShowPanels(bool pause, bool main, bool over);
  // The run's coins, taken out of the coin service.
  int TakeRunCoins();

  int shownScore_ = -1, shownBest_ = -1, shownCoins_ = -1;
};

}  // namespace GameJump
