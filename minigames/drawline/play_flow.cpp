// The play scene's flow between levels and out to the hub.
#include "minigames/drawline/play_flow.h"

#include <memory>

#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/level_complete_dialog.h"
#include "pet/mini_game_data.h"
#include "platform/core/async_operation.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/reset_registry.h"
#include "platform/input/input.h"
#include "shell/mini_game_exit.h"
#include "shell/scene_names.h"

namespace GameDrawLine {

// Steers the play scene between the next level, the exit question and the way out. Leaving holds
// the game manager and raises the question; No releases the hold, while Yes swaps the question for
// the result panel, from which the exit hands over the coins. Scene loads run in a coroutine
// guarded by loading_, and both an immediate load and an exit cancel one that is still waiting.
platform::Ref<PlayFlow> PlayFlow::instance;

namespace {
const platform::ResetHook kReset([] { PlayFlow::instance.reset(); });

bool Shown(const platform::Ref<platform::GameObject>& panel) {
  const platform::GameObject* go = panel.get();
  return go && go->activeSelf();
}

void SetShown(const platform::Ref<platform::GameObject>& panel, bool shown) {
  if (platform::GameObject* go = panel.get()) go->SetActive(shown);
}
}  // namespace

void PlayFlow::Awake() {
  instance = this;
}

void PlayFlow::Update() {
  if (!platform::Input::Of(engine()).GetKeyDown("escape")) return;
  // With the question up the key answers it as No: it closes what is on top.
  if (Shown(_obj_isexit)) {
    ButtonNo();
  } else {
    ButtonIsExitGame();
  }
}

bool PlayFlow::ResultShown() const {
  // Any of three things counts as a result: the result panel, the manager's over_obj, or a
  // level-complete dialog found in the scene.
  const GameManager* manager = _manager.get();
  return Shown(_obj_result) || (manager && Shown(manager->over_obj)) ||
         engine().FindObjectOfType<LevelCompleteDialog>() != nullptr;
}

void PlayFlow::ButtonIsExitGame() {
  // With a result on screen the run is over, so there is nothing to hold or to ask.
  if (ResultShown()) {
    ExitLittleGame();
    return;
  }
  if (GameManager* manager = _manager.get()) manager->Hold(true);
  SetShown(_obj_isexit, true);
}

void PlayFlow::ButtonYes() {
  // The hold set by ButtonIsExitGame is not released here, so play stays stopped behind the result
  // panel.
  SetShown(_obj_isexit, false);
  SetShown(_obj_result, true);
}

void PlayFlow::ButtonNo() {
  if (GameManager* manager = _manager.get()) manager->Hold(false);
  SetShown(_obj_isexit, false);
}

void PlayFlow::BackTOSelectGameScene() {
  ExitLittleGame();
}

void PlayFlow::LoadGameScene() {
  // The next button goes at once, even while the level-complete dialog waits to move on by itself.
  StopAllCoroutines();
  // The stopped coroutine cannot clear the flag itself; left true, it would make the new
  // LoadSceneAsync return at its guard.
  loading_ = false;
  StartCoroutine(LoadSceneAsync(SceneNames::kGameDrawLine, 0));
}

void PlayFlow::LoadNextScene() {
  // A repeated call while a load is pending ends at the loading_ guard, so the scene is requested
  // once.
  StartCoroutine(LoadSceneAsync(SceneNames::kGameDrawLine, nextLevelDelay));
}

void PlayFlow::ExitLittleGame() {
  // A solved level's load waiting behind its dialog does not follow the way out.
  StopAllCoroutines();
  // The coins are copied and the shared counter zeroed before the exit is asked for, so a second
  // call hands over 0 rather than the same coins again.
  const int coins = GameDrawLineData::Current_Coin;
  GameDrawLineData::Current_Coin = 0;
  MiniGameExit::Standard(engine(), coins);
}

void PlayFlow::AddHappyValue() {
  MiniGameData::Game_Start_Time = engine().time.time;
}

platform::Coroutine PlayFlow::LoadSceneAsync(const char* sceneName, float delay) {
  if (!sceneName || !*sceneName || loading_) co_return;
  loading_ = true;
  // A delay of 0 skips the wait altogether. StopAllCoroutines can still cancel the load during
  // this wait, before the engine has been asked for the scene.
  if (delay > 0) co_await platform::WaitForSeconds{delay};
  std::shared_ptr<platform::AsyncOperation> load = engine().LoadSceneAsync(sceneName);
  while (load && !load->isDone()) co_await platform::NextFrame{};
}

const platform::OperationTable* PlayFlow::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(PlayFlow, ButtonIsExitGame), PLATFORM_OP(PlayFlow, ButtonYes),
      PLATFORM_OP(PlayFlow, ButtonNo),         PLATFORM_OP(PlayFlow, BackTOSelectGameScene),
      PLATFORM_OP(PlayFlow, LoadGameScene),    PLATFORM_OP(PlayFlow, LoadNextScene)};
  return &table;
}

}  // namespace GameDrawLine
