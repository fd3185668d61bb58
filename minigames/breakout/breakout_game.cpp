// The brick breaker's referee.
#include "minigames/breakout/breakout_game.h"

#include <limits>

#include "minigames/breakout/ball.h"
#include "minigames/breakout/block.h"
#include "minigames/shared/stored_int.h"
#include "pet/mini_game_data.h"
#include "pet/player_prefs_key.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui_widget.h"
#include "shell/mini_game_exit.h"
#include "shell/mobile_ads_manager.h"

// Runs one game as a small state machine. Start gathers the scene's blocks and balls and resets
// the panels, Update waits for a launch and then polls for the last ball or block gone, and
// SwitchTo gives each state its message and sound. Both ending states go through EndGame, which
// shows the result and pays. Blocks report their hits through the static instance and move the
// static chain counters themselves.
platform::Ref<BreakoutGame> BreakoutGame::instance;
bool BreakoutGame::is_touched = false;
int BreakoutGame::touch_count = 0;

namespace {
constexpr const char* kBestScoreKey = "GameBreakBestScore";

const platform::ResetHook resetChain([] {
  BreakoutGame::instance = nullptr;
  BreakoutGame::is_touched = false;
  BreakoutGame::touch_count = 0;
});
}  // namespace

void BreakoutGame::Awake() {
  instance = this;
}

// Clears the pointer only while it is still this object's: if another game's Awake has already
// run, its registration stays.
void BreakoutGame::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// The exit question sets the clock to 0 and ButtonYes does not start it again, so a reloaded scene
// sets it going here. The lists are filled once: a ball added later is not in allBalls.
void BreakoutGame::Start() {
  engine().time.timeScale = 1;
  std::vector<Block*> blocks;
  engine().FindObjectsOfType(blocks);
  for (Block* b : blocks) allBlocks.emplace_back(b);
  std::vector<Ball*> balls;
  engine().FindObjectsOfType(balls);
  for (Ball* b : balls) allBalls.emplace_back(b);
  SwitchTo(GameState::NotStarted);
  if (auto* result = _objresult.get()) result->SetActive(false);
  if (auto* question = _objissure.get()) question->SetActive(false);
  if (auto* main = _objmain.get()) main->SetActive(true);
  coin = 0;
  score = 0;
  best_score = minigames::ReadStoredInt(platform::Prefs::Of(engine()), kBestScoreKey, 0, 0,
                                        std::numeric_limits<std::int32_t>::max());
  SetText(label_score, score);
  SetText(label_best_score, best_score);
  SetText(label_coin, coin);
  SetText(win_best_score, best_score);
}

void BreakoutGame::Update() {
  const platform::Input& input = platform::Input::Of(engine());
  if (input.GetKeyDown("escape")) {
    // With the question up the key answers it as No: it closes what is on top.
    if (const auto* question = _objissure.get(); question && question->activeSelf()) {
      ButtonNo();
    } else {
      ButtonIsExitGame();
    }
  }
  switch (currentState_) {
    case GameState::NotStarted:
      // Space or Enter (a pad's A) launches too: the arrows steer the paddle, so the focus leaves both keys
      // to the game.
      if ((input.GetMouseButtonDown(0) && !PlayerPrefsKey::IsMouseOverUI()) || input.GetKeyDown("space") ||
          input.GetKeyDown("return")) {
        for (const platform::Ref<Ball>& ball : allBalls) {
          if (Ball* b = ball.get()) b->Launch();
        }
        engine().time.timeScale = 1;
        timeHeld_ = false;
        SwitchTo(GameState::Playing);
      }
      break;
    case GameState::Playing:
      // Searches the live scene, not allBalls, so a ball added by a power-up keeps the game going
      // after both starting balls are lost. The loss is tested before the cleared board and wins
      // when both fall in one frame.
      if (!engine().FindObjectOfType<Ball>()) {
        SwitchTo(GameState::Failed);
        // The game has ended: a board cleared in the same frame does not end it again.
        break;
      }
      for (const platform::Ref<Block>& block : allBlocks) {
        if (const Block* b = block.get(); b && !b->BlockIsDestroyed) return;
      }
      SwitchTo(GameState::Completed);
      break;
    case GameState::Completed:
    case GameState::Failed:
      break;
  }
}

void BreakoutGame::SwitchTo(GameState state) {
  currentState_ = state;
  switch (state) {
    case GameState::NotStarted:
      SetText(FeedbackText, GameNotStartedText);
      break;
    case GameState::Playing:
      Play(StartSound);
      SetText(FeedbackText, std::string());
      break;
    case GameState::Completed:
      Play(StartSound);
      SetText(FeedbackText, GameCompletedText);
      EndGame();
      break;
    case GameState::Failed: {
      MobileAdsManager* ads = MobileAdsManager::Instance();
      // Has to come before EndGame, which sets ended_ and would shut this branch. With the counter
      // at 0 or 1 an ad is shown and counted; from 2 on none is.
      if (!ended_ && ads && ads->IsInterstitialReady() && MiniGameData::Game_BreakOut_Ads_Num < 2) {
        MiniGameData::Game_BreakOut_Ads_Num += 1;
        ads->ShowInterstitialAds("");
      }
      Play(FailedSound);
      SetText(FeedbackText, GameFailedText);
      EndGame();
      break;
    }
  }
}

// The amounts are taken as they stand at this call: a later SetScore or SetCoin changes neither
// the payment nor win_you_score and win_you_coin.
void BreakoutGame::EndGame() {
  if (ended_) return;
  ended_ = true;
  if (auto* result = _objresult.get()) result->SetActive(true);
  if (auto* main = _objmain.get()) main->SetActive(false);
  SetText(win_you_coin, coin);
  SetText(win_you_score, score);
  PlayerPrefsKey::AddGameCoins(coin);
}

// Adds num to the score. A tie counts as a record: with a best of 50 and a score of 45, a hit
// worth 5 stores 50. The best is stored at once, so leaving midway keeps it.
void BreakoutGame::SetScore(int num) {
  score += num;
  if (score >= best_score) {
    best_score = score;
    platform::Prefs::Of(engine()).SetInt(kBestScoreKey, best_score);
  }
  SetText(label_score, score);
  SetText(label_best_score, best_score);
  SetText(win_best_score, best_score);
}

void BreakoutGame::SetCoin(int num) {
  coin += num;
  SetText(label_coin, coin);
}

void BreakoutGame::ButtonIsExitGame() {
  if (const auto* result = _objresult.get(); result && result->activeSelf()) {
    BackTOSelectGameScene();
    return;
  }
  if (currentState_ == GameState::NotStarted || currentState_ == GameState::Playing) {
    if (auto* question = _objissure.get()) question->SetActive(true);
    engine().time.timeScale = 0;
    timeHeld_ = true;
  }
}

// Ends the game as a completed one, so the coins are paid and the result appears; the way to the
// hub is a button on that panel.
void BreakoutGame::ButtonYes() {
  if (auto* question = _objissure.get()) question->SetActive(false);
  SwitchTo(GameState::Completed);
}

// Goes back to NotStarted, not Playing: the clock stays at 0 until a launch, which calls Launch
// again on the starting balls that are left.
void BreakoutGame::ButtonNo() {
  if (auto* question = _objissure.get()) question->SetActive(false);
  SwitchTo(GameState::NotStarted);
}

void BreakoutGame::Restart() {
  engine().LoadScene(std::string(engine().ActiveSceneName()));
}

// Coins were paid when the game ended, and the brick breaker keeps no exit time.
void BreakoutGame::BackTOSelectGameScene() {
  MiniGameExit(engine()).ToHubAfterAd();
}

void BreakoutGame::SetText(const platform::Ref<platform::UILabel>& label, int value) {
  if (auto* l = label.get()) l->text = std::to_string(value);
}

void BreakoutGame::SetText(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (auto* l = label.get()) l->text = text;
}

void BreakoutGame::Play(const std::shared_ptr<platform::AudioClip>& clip) {
  if (!clip) return;
  if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(clip);
}

// The scene's buttons name these handlers by string, as in Call(target, "Restart"), so a renamed
// handler must be changed there too.
const platform::OperationTable* BreakoutGame::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(BreakoutGame, ButtonIsExitGame), PLATFORM_OP(BreakoutGame, ButtonYes),
      PLATFORM_OP(BreakoutGame, ButtonNo), PLATFORM_OP(BreakoutGame, Restart),
      PLATFORM_OP(BreakoutGame, BackTOSelectGameScene)};
  return &table;
}
