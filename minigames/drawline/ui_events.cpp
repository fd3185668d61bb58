// The play scene's flow between levels and out to the hub.
#include "minigames/drawline/ui_events.h"

#include <memory>

#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/game_manager.h"
#include "pet/little_game_data.h"
#include "platform/core/async_operation.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/reset_registry.h"
#include "platform/input/input.h"
#include "shell/mini_game_exit.h"
#include "shell/scene_names.h"

namespace GameDrawLine {

// Routes the play scene's buttons and the escape key. Leaving goes in steps: ButtonIsExitGame
// shows the confirmation, ButtonYes swaps it for the result panel, and from there a further exit
// press or BackTOSelectGameScene pays out through ExitLittleGame. Scene reloads go through the
// LoadSceneAsync coroutine, where loading_ turns away a second request. Panels and the manager are
// looked up at each use, and an unset one is skipped.
platform::Ref<UIEvents> UIEvents::instance;

namespace {
const platform::ResetHook kReset([] { UIEvents::instance.reset(); });

bool Shown(const platform::Ref<platform::GameObject>& panel) {
  const platform::GameObject* go = panel.get();
  return go && go->activeSelf();
}

void SetShown(const platform::Ref<platform::GameObject>& panel, bool shown) {
  if (platform::GameObject* go = panel.get()) go->SetActive(shown);
}
}  // namespace

void UIEvents::Awake() {
  instance = this;
}

void UIEvents::Update() {
  if (platform::Input::Of(engine()).GetKeyDown("escape")) ButtonIsExitGame();
}

void UIEvents::ButtonIsExitGame() {
  // With the result panel up the player has already confirmed, so this press leaves without asking
  // again.
  if (Shown(_obj_result)) {
    ExitLittleGame();
    return;
  }
  // ButtonNo sets the flag back to true; ButtonYes leaves it false.
  if (GameManager* manager = _manager.get()) manager->is_rune = false;
  SetShown(_obj_isexit, true);
}

void UIEvents::ButtonYes() {
  SetShown(_obj_isexit, false);
  SetShown(_obj_result, true);
}

void UIEvents::ButtonNo() {
  if (GameManager* manager = _manager.get()) manager->is_rune = true;
  SetShown(_obj_isexit, false);
}

void UIEvents::BackTOSelectGameScene() {
  ExitLittleGame();
}

void UIEvents::LoadGameScene() {
  // The next button goes at once, even while the level-complete dialog waits to move on by itself.
  StopAllCoroutines();
  // A coroutine stopped during its delay has already set this flag; without the reset, the new
  // request would return at once and no scene would load.
  loading_ = false;
  StartCoroutine(LoadSceneAsync(SceneNames::kGameDrawLine, 0));
}

void UIEvents::LoadNextScene() {
  StartCoroutine(LoadSceneAsync(SceneNames::kGameDrawLine, nextLevelDelay));
}

void UIEvents::ExitLittleGame() {
  // The coins are copied and the total zeroed before the exit call, so a second exit hands over 0
  // instead of paying the same coins twice.
  const int coins = GameDrawLineData::Current_Coin;
  GameDrawLineData::Current_Coin = 0;
  MiniGameExit::Standard(engine(), coins);
}

void UIEvents::AddHappyValue() {
  // Only stamps the engine's current time as the game's start time.
  LittleGameData::Game_Start_Time = engine().time.time;
}

platform::Coroutine UIEvents::LoadSceneAsync(const char* sceneName, float delay) {
  // The coroutine does not clear the flag when it finishes, so after one accepted request later
  // LoadNextScene calls end here.
  if (!sceneName || !*sceneName || loading_) co_return;
  loading_ = true;
  if (delay > 0) co_await platform::WaitForSeconds{delay};
  std::shared_ptr<platform::AsyncOperation> load = engine().LoadSceneAsync(sceneName);
  while (load && !load->isDone()) co_await platform::NextFrame{};
}

const platform::OperationTable* UIEvents::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(UIEvents, ButtonIsExitGame), PLATFORM_OP(UIEvents, ButtonYes),
      PLATFORM_OP(UIEvents, ButtonNo),         PLATFORM_OP(UIEvents, BackTOSelectGameScene),
      PLATFORM_OP(UIEvents, LoadGameScene),    PLATFORM_OP(UIEvents, LoadNextScene)};
  return &table;
}

}  // namespace GameDrawLine
