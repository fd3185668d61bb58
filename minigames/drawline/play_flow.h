// PlayFlow: the play scene's flow. It reloads the scene for the next level, asks before leaving on the back
// key, and pays the run's coins on the way out to the hub.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace GameDrawLine {

class GameManager;

class PlayFlow : public platform::Behaviour {
 public:
  static platform::Ref<PlayFlow> instance;

  // The result panel (the run's coins and cups, with the exit button).
  platform::Ref<platform::GameObject> _obj_result;
  // The exit confirmation.
  platform::Ref<platform::GameObject> _obj_isexit;
  platform::Ref<GameManager> _manager;
  // Seconds the level-complete dialog stays before the next level loads.
  float nextLevelDelay = 1.6f;

  void Awake() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void ButtonIsExitGame();
  void ButtonYes();
  void ButtonNo();
  void BackTOSelectGameScene();
  // Loads "GameDrawLine" at once (the retry and next buttons).
  void LoadGameScene();
  // Loads "GameDrawLine" for the next level once the level-complete dialog has been seen.
  void LoadNextScene();
  void ExitLittleGame();
  void AddHappyValue();

 private:
  // The run's result, "Time is up!" or "Level complete!": the back key leaves from there without asking.
  bool ResultShown() const;
  platform::Coroutine LoadSceneAsync(const char* sceneName, float delay);
  bool loading_ = false;
};

}  // namespace GameDrawLine
