// The platform jumper's panels and ways out.
#include "minigames/jumper/ui_manager.h"

#include <string>

#include "minigames/jumper/game_jump_manager.h"
#include "minigames/jumper/jump_services.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/input/input.h"
#include "platform/ui/ui_widget.h"
#include "shell/mini_game_exit.h"

namespace GameJump {

// Shows the run's numbers, switches the panels and pays out the coins when the player restarts or
// leaves. The play button clears firstLoad, which the character waits on before dropping. Update
// polls the services and the manager, and a finished game brings up the result panel a second
// later. Restart and both exits draw coins through TakeRunCoins, which empties the counter so that
// a run is paid once.
bool UIManager::firstLoad = true;

namespace {
const platform::ResetHook resetFirstLoad([] { UIManager::firstLoad = true; });

// Writes `value` when it changed since `shown`, so steady frames make no text.
void Show(const platform::Ref<platform::UILabel>& label, int value, int& shown) {
  if (value == shown) return;
  shown = value;
  if (auto* l = label.get()) l->text = std::to_string(value);
}
}  // namespace

void UIManager::Start() {
  // Each load of the scene, a restart included, waits for the play button again.
  firstLoad = true;
}

void UIManager::Update() {
  if (platform::Input::Of(engine()).GetKeyDown("escape")) BackTOSelectGameScene();
  if (const ScoreManager* scores = ScoreManager::Instance.get()) {
    Show(score, scores->Score, shownScore_);
    Show(bestScore, scores->HighScore, shownBest_);
  }
  if (const CoinManager* coins = CoinManager::Instance.get()) Show(gold, coins->Coins, shownCoins_);
  const GameJumpManager* manager = gameManager.get();
  // gameOver stays true from frame to frame; the flag makes sure the panel is scheduled only once.
  if (manager && manager->gameOver && !hasCheckedGameOver) {
    hasCheckedGameOver = true;
    // Called by name, so renaming ShowGameOver means changing this string and the table in
    // Operations.
    Invoke("ShowGameOver", 1);
  }
}

void UIManager::ShowPanels(bool pause, bool main, bool over) {
  if (auto* p = panelpause.get()) p->SetActive(pause);
  if (auto* p = panelmain.get()) p->SetActive(main);
  if (auto* p = panelgameover.get()) p->SetActive(over);
}

void UIManager::HandlePlayButton() {
  ShowPanels(false, true, false);
  // Releases the character's AppearAndEnableTouch, which is waiting on this flag.
  firstLoad = false;
}

void UIManager::ShowButtons() {
  ShowPanels(true, false, false);
}
void UIManager::FinishLoading() {
  ShowPanels(true, false, false);
}
void UIManager::ShowLoading() {
  ShowPanels(false, false, false);
}

void UIManager::ShowGameOver() {
  ShowPanels(false, false, true);
  // A missing service shows as 0 here and in the coin label below.
  if (auto* l = youscore.get())
    l->text = std::to_string(ScoreManager::Instance ? ScoreManager::Instance->Score : 0);
  if (auto* l = youcoin.get())
    l->text = std::to_string(CoinManager::Instance ? CoinManager::Instance->Coins : 0);
}

void UIManager::GameMainClose() {
  // Only ends the game; the result panel follows from Update, as it does after a fall.
  if (GameJumpManager* manager = gameManager.get()) manager->SetGameOver();
}

int UIManager::TakeRunCoins() {
  CoinManager* coins = CoinManager::Instance.get();
  if (!coins) return 0;
  // Read before Reset clears it: with 12 coins the first call returns 12 and a second returns 0.
  const int run = coins->Coins;
  coins->Reset();
  return run;
}

void UIManager::EarnCoin() {
  MiniGameExit(engine()).AddCoins(TakeRunCoins());
}

void UIManager::GameMainRestart() {
  // Paid before the reload, because CoinManager survives it and would otherwise still hold this
  // run's coins.
  EarnCoin();
  StartCoroutine(Restart());
}

platform::Coroutine UIManager::Restart() {
  // The load waits 0.2 s, and the coroutine runs on this object, so it has to stay alive until
  // then.
  co_await platform::WaitForSeconds{0.2f};
  engine().LoadScene(std::string(engine().ActiveSceneName()));
}

// The jumper pays its run on the way out and keeps no exit time; the exit button skips the ad.
void UIManager::ExitLittleGame() {
  MiniGameExit(engine()).AddCoins(TakeRunCoins()).ToHubNow();
}

void UIManager::BackTOSelectGameScene() {
  // Pays like ExitLittleGame but asks for the ad first; the Escape key comes this way too.
  MiniGameExit(engine()).ShowAd().AddCoins(TakeRunCoins()).ToHubNow();
}

void UIManager::ToggleSound() {
  if (SoundManager* sounds = SoundManager::Instance.get()) sounds->ToggleMute();
}

const platform::OperationTable* UIManager::Operations() const {
  // Built once, on the first call, and shared by every instance.
  static const platform::OperationTable table{
      PLATFORM_OP(UIManager, HandlePlayButton),      PLATFORM_OP(UIManager, ShowButtons),
      PLATFORM_OP(UIManager, GameMainClose),         PLATFORM_OP(UIManager, GameMainRestart),
      PLATFORM_OP(UIManager, BackTOSelectGameScene), PLATFORM_OP(UIManager, ExitLittleGame),
      PLATFORM_OP(UIManager, ShowGameOver),          PLATFORM_OP(UIManager, ToggleSound)};
  return &table;
}

}  // namespace GameJump
