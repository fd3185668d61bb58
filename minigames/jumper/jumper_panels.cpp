// The platform jumper's panels and ways out.
#include "minigames/jumper/jumper_panels.h"

#include <string>

#include "minigames/jumper/jump_services.h"
#include "minigames/jumper/jumper_game.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/input/input.h"
#include "platform/ui/ui_widget.h"
#include "shell/mini_game_exit.h"

namespace GameJump {

// Shows the state of the run and leads out of it. The panels go from all hidden while the rows are
// laid out, to the start panel, the in-game panel and the game over panel, with the first two
// steps called by JumperGame. Update copies score, best and coins from the services into the
// labels and watches `gameOver` to bring up the last panel. Restart and both ways to the hub take
// the run's coins through TakeRunCoins before the scene goes.
bool JumperPanels::firstLoad = true;

namespace {
const platform::ResetHook resetFirstLoad([] { JumperPanels::firstLoad = true; });

// Writes `value` when it changed since `shown`, so steady frames make no text.
void Show(const platform::Ref<platform::UILabel>& label, int value, int& shown) {
  // The shown values start at -1, so a first value of 0 is written too.
  if (value == shown) return;
  shown = value;
  if (auto* l = label.get()) l->text = std::to_string(value);
}
}  // namespace

void JumperPanels::Start() {
  firstLoad = true;
}

void JumperPanels::Update() {
  if (platform::Input::Of(engine()).GetKeyDown("escape")) BackTOSelectGameScene();
  if (const ScoreManager* scores = ScoreManager::Instance.get()) {
    Show(score, scores->Score, shownScore_);
    Show(bestScore, scores->HighScore, shownBest_);
  }
  if (const CoinManager* coins = CoinManager::Instance.get()) Show(gold, coins->Coins, shownCoins_);
  const JumperGame* manager = gameManager.get();
  // `gameOver` stays set, so the flag keeps the panel from being scheduled again every frame.
  // Invoke finds the method by name: renaming ShowGameOver means changing this string as well.
  if (manager && manager->gameOver && !hasCheckedGameOver) {
    hasCheckedGameOver = true;
    Invoke("ShowGameOver", 1);
  }
}

void JumperPanels::ShowPanels(bool pause, bool main, bool over) {
  if (auto* p = panelpause.get()) p->SetActive(pause);
  if (auto* p = panelmain.get()) p->SetActive(main);
  if (auto* p = panelgameover.get()) p->SetActive(over);
}

void JumperPanels::HandlePlayButton() {
  ShowPanels(false, true, false);
  firstLoad = false;
}

void JumperPanels::ShowButtons() {
  ShowPanels(true, false, false);
}
void JumperPanels::FinishLoading() {
  ShowPanels(true, false, false);
}
void JumperPanels::ShowLoading() {
  ShowPanels(false, false, false);
}

void JumperPanels::ShowGameOver() {
  ShowPanels(false, false, true);
  // Written once as the panel opens, unlike the in-game labels, which Update keeps current.
  if (auto* l = youscore.get())
    l->text = std::to_string(ScoreManager::Instance ? ScoreManager::Instance->Score : 0);
  if (auto* l = youcoin.get())
    l->text = std::to_string(CoinManager::Instance ? CoinManager::Instance->Coins : 0);
}

// Opens no panel itself: Update sees `gameOver` and shows the result a second later.
void JumperPanels::GameMainClose() {
  if (JumperGame* manager = gameManager.get()) manager->SetGameOver();
}

int JumperPanels::TakeRunCoins() {
  CoinManager* coins = CoinManager::Instance.get();
  if (!coins) return 0;
  const int run = coins->Coins;
  // Emptied as it is read, so the same coins cannot be paid twice: with 12 collected, the first
  // call gives 12 and the next 0. The coin service also outlives the scene and JumperGame's Start
  // does not reset it, so coins left here would carry over into the next run.
  coins->Reset();
  return run;
}

void JumperPanels::EarnCoin() {
  MiniGameExit(engine()).AddCoins(TakeRunCoins());
}

void JumperPanels::GameMainRestart() {
  // Paid before the wait and the reload, while this panel is still there to do it.
  EarnCoin();
  StartCoroutine(Restart());
}

platform::Coroutine JumperPanels::Restart() {
  co_await platform::WaitForSeconds{0.2f};
  engine().LoadScene(std::string(engine().ActiveSceneName()));
}

// The jumper pays its run on the way out and keeps no exit time; the exit button skips the ad.
void JumperPanels::ExitLittleGame() {
  MiniGameExit(engine()).AddCoins(TakeRunCoins()).ToHubNow();
}

void JumperPanels::BackTOSelectGameScene() {
  // The coins are added before ToHubNow, which comes last because it leaves the game.
  MiniGameExit(engine()).ShowAd().AddCoins(TakeRunCoins()).ToHubNow();
}

void JumperPanels::ToggleSound() {
  if (SoundManager* sounds = SoundManager::Instance.get()) sounds->ToggleMute();
}

const platform::OperationTable* JumperPanels::Operations() const {
  // Static, so the returned pointer stays valid after the call and all panels share one table.
  static const platform::OperationTable table{
      PLATFORM_OP(JumperPanels, HandlePlayButton),      PLATFORM_OP(JumperPanels, ShowButtons),
      PLATFORM_OP(JumperPanels, GameMainClose),         PLATFORM_OP(JumperPanels, GameMainRestart),
      PLATFORM_OP(JumperPanels, BackTOSelectGameScene), PLATFORM_OP(JumperPanels, ExitLittleGame),
      PLATFORM_OP(JumperPanels, ShowGameOver),          PLATFORM_OP(JumperPanels, ToggleSound)};
  return &table;
}

}  // namespace GameJump
