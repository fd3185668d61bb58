// The arithmetic quiz's controller.
#include "minigames/quiz/game_math_controller.h"

#include <charconv>
#include <limits>

#include "minigames/shared/stored_int.h"
#include "pet/player_prefs_key.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_widget.h"
#include "shell/mini_game_exit.h"

namespace {

// Runs one quiz from the menu to the result. StartPlay resets the run and builds a question,
// Update drains the time bar and reads the keys, and CheckAnswer either refills the bar and moves
// on or takes time away. GameOver, reached by an empty bar or by leaving, shows the result and
// pays the coins. The flag isPlaying ties these together: while it is false the bar stands still
// and the number keys are ignored.
constexpr const char* kBestScoreKey = "bestScore";
// Seconds a full bar lasts without any answer.
constexpr float kBarSeconds = 10;
constexpr float kDoubleTapSeconds = 0.2f;
// A share of the bar: 0.075 of 10 seconds costs 0.75 seconds.
constexpr float kWrongPenalty = 0.075f;
// The position is the answer ID, so key "1" answers 0, matching the hint printed on the first
// button.
constexpr const char* kAnswerKeys[4] = {"1", "2", "3", "4"};

// Label texts are written from a stack buffer into the label's own string, which keeps its room.
template <class Label>
void ShowNumber(const platform::Ref<Label>& label, int value) {
  Label* l = label.get();
  if (!l) return;
  // Room enough for any 32-bit int, which needs at most 11 characters with its sign, so the
  // conversion cannot run out of space.
  char digits[16];
  l->text.assign(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

void GameMathController::Awake() {
  tick_ = gameObject().GetComponent<platform::AudioSource>();
}

// Brings up the menu alone, whatever state the windows were built in. The leave question is not
// touched here.
void GameMathController::Start() {
  ShowWindow(gameWindow, false);
  ShowWindow(failWindow, false);
  ShowWindow(menuWindow, true);
}

void GameMathController::StartPlay() {
  ShowWindow(gameWindow, true);
  ShowWindow(failWindow, false);
  ShowWindow(menuWindow, false);
  isPlaying = true;
  inMenu = false;
  SetBar(1);
  score = 0;
  currentLevel = 1;
  // The record is read again at each start, and RightAnswer compares the score with it.
  bestScore = minigames::ReadStoredInt(platform::Prefs::Of(engine()), kBestScoreKey, 0, 0,
                                       std::numeric_limits<int>::max());
  coin = 0;
  ShowNumber(scoreValue, score);
  ShowNumber(coinValue, coin);
  ShowNumber(bestScoreValue, bestScore);
  // The result panel's best is filled in now because RightAnswer rewrites it only when the record
  // is reached; a weaker run would otherwise end without it.
  ShowNumber(ResultHigthScoreValue, bestScore);
  BuildQuestion();
}

void GameMathController::Update() {
  const float dt = engine().time.deltaTime;
  if (isPlaying) {
    // Drains by real time, independent of the frame rate: a frame of 0.1 seconds takes 0.01 of the
    // bar.
    SetBar(bar_ - dt / kBarSeconds);
    if (bar_ <= 0) {
      GameOver();
    } else {
      // Counts the seconds since the last tick. The wait is the bar plus 0.06, so about 1.06
      // seconds at a full bar and 0.3 seconds at 0.24.
      timer += dt;
      // The ticks come faster as the bar empties.
      if (timer > bar_ + 0.06f) {
        if (platform::AudioSource* tick = tick_.get()) tick->Play();
        timer = 0;
      }
    }
  }
  platform::Input& input = platform::Input::Of(engine());
  if (input.GetKeyDown("escape")) {
    // With the question up the key answers it as No: it closes what is on top.
    if (isexitWindow && isexitWindow->activeSelf()) {
      ButtonNo();
    } else {
      ButtonIsExitGame();
    }
    // Escape ends the frame's input here, so a number key pressed together with it is not taken as
    // an answer.
    return;
  }
  // Number keys answer too, as the buttons do.
  for (int i = 0; i < 4 && isPlaying; ++i) {
    if (input.GetKeyDown(kAnswerKeys[i])) CheckAnswer(i);
  }
}

void GameMathController::BuildQuestion() {
  // Depends on currentLevel, so a level change has to come before this call.
  question_ = GameMath::BuildQuestion(currentLevel, tempAnswers);
  trueID = question_.trueID;
  if (platform::Text* text = expression.get()) {
    char buffer[32];
    text->text.assign(buffer, GameMath::WriteExpression(question_, buffer, sizeof buffer));
  }
  for (std::size_t i = 0; i < answers.size(); ++i) {
    platform::Text* text = answers[i].get();
    if (!text) continue;
    char buffer[24];
    text->text.assign(buffer, GameMath::WriteNumber(question_.answers[i], buffer, sizeof buffer));
    // Sized from the text just written, so it must follow the assignment.
    text->fontSize = GameMath::FontSizeFor(text->text);
  }
  // The buttons in a random order take the colours in order.
  std::array<std::size_t, 4> order{0, 1, 2, 3};
  // Shuffles from the back: m runs 4, 3, 2 and slot m - 1 is swapped with one picked below m. This
  // relies on Range leaving out its upper bound, as index 4 would lie outside the array.
  for (int m = 4; m > 1; --m) {
    std::swap(order[static_cast<std::size_t>(m - 1)],
              order[static_cast<std::size_t>(platform::Random::Range(0, m))]);
  }
  // Only colours move; the answers stay in their places, so trueID remains valid. With order 2, 0,
  // 3, 1 the third button takes the first colour and the first button the second.
  for (std::size_t i = 0; i < order.size() && i < randomColors.size(); ++i) {
    platform::Text* text = answers[order[i]].get();
    platform::Transform* parent = text ? text->transform().parent() : nullptr;
    if (!parent) continue;
    if (auto* image = parent->gameObject().GetComponent<platform::UiImage>()) image->color = randomColors[i];
  }
}

// An answer within 0.2 seconds of the previous one counts as wrong even on the right button.
// lastTime moves on with each answer, so answers at 0, 0.15 and 0.3 seconds are each measured
// against the one before.
void GameMathController::CheckAnswer(int asnwerID) {
  const float now = engine().time.time;
  const bool right = now - lastTime > kDoubleTapSeconds && asnwerID == trueID;
  lastTime = now;
  if (right) {
    RightAnswer();
  } else {
    WrongAnswer();
  }
}

// Refill and points use the level the question was asked at: at level 3 an answer brings 30
// points. The level rises afterwards, by at most one per answer, and the next question is built
// last so that it uses the new level.
void GameMathController::RightAnswer() {
  SetBar(bar_ + GameMath::RefillFor(currentLevel));
  score += 10 * currentLevel;
  coin += 1;
  ShowNumber(scoreValue, score);
  ShowNumber(coinValue, coin);
  // Equalling the record counts too. Once it is reached, each further right answer raises, stores
  // and sounds it again.
  if (bestScore <= score) {
    bestScore = score;
    platform::Prefs::Of(engine()).SetInt(kBestScoreKey, bestScore);
    Play(&GameMath::SoundController::bestScore);
    ShowNumber(ResultHigthScoreValue, bestScore);
  }
  ShowNumber(bestScoreValue, bestScore);
  if (score >= GameMath::LevelThreshold(currentLevel)) {
    ++currentLevel;
    Play(&GameMath::SoundController::levelUp);
  }
  BuildQuestion();
}

// The question stays up for another try. If the penalty empties the bar, the run ends in the next
// Update, not here.
void GameMathController::WrongAnswer() {
  SetBar(bar_ - kWrongPenalty);
  Play(&GameMath::SoundController::wrong);
}

void GameMathController::GameOver() {
  ShowWindow(gameWindow, false);
  ShowWindow(failWindow, true);
  // Must be cleared, or the next Update would find the bar still empty and pay the coins a second
  // time.
  isPlaying = false;
  ShowNumber(ResultScoreValue, score);
  ShowNumber(ResultCoinValue, coin);
  PlayerPrefsKey::AddGameCoins(coin);
  Play(&GameMath::SoundController::gameover);
}

// On the menu or the result there is no run to lose, so it leaves at once. During a run it stops
// the clock and asks first.
void GameMathController::ButtonIsExitGame() {
  const bool inMenuWindow = menuWindow && menuWindow->activeSelf();
  const bool inResult = failWindow && failWindow->activeSelf();
  if (inMenuWindow || inResult) {
    BackTOSelectGameScene();
    return;
  }
  isPlaying = false;
  ShowWindow(isexitWindow, true);
}

// Leaving ends the run just as an empty bar does, so the coins earned so far are still paid and
// the result is shown.
void GameMathController::ButtonYes() {
  ShowWindow(isexitWindow, false);
  GameOver();
}

// The bar goes on from where it stopped, since the pause left its value alone.
void GameMathController::ButtonNo() {
  ShowWindow(isexitWindow, false);
  isPlaying = true;
}

void GameMathController::Restart() {
  const std::string scene = engine().ActiveSceneName();
  engine().LoadScene(scene);
}

void GameMathController::BackTOSelectGameScene() {
  // The coins were paid when the game ended.
  MiniGameExit(engine()).StampTime().ToHubAfterAd();
}

// Returns to the menu without reloading the scene, unlike Restart; StartPlay then resets score,
// coins, level and bar.
void GameMathController::gotoMenu() {
  isPlaying = false;
  inMenu = true;
  ShowWindow(gameWindow, false);
  // The menu comes back in place of the result, so the screen is never left empty.
  ShowWindow(failWindow, false);
  ShowWindow(menuWindow, true);
}

void GameMathController::goToUrl(std::string url) {
  engine().System<platform::Services>().urls().OpenURL(url);
}

// Keeps the bar within 0 to 1: a penalty at 0.03 gives 0, and a refill past the top gives 1. The
// slider just mirrors bar_, so the clock works without one.
void GameMathController::SetBar(float value) {
  bar_ = value < 0 ? 0 : (value > 1 ? 1 : value);
  if (platform::Slider* s = slider.get()) s->SetValue(bar_);
}

// The caller names a clip field by member pointer, and it is read from the current sound
// controller; with none present nothing is played.
void GameMathController::Play(std::shared_ptr<platform::AudioClip> GameMath::SoundController::*clip) {
  if (GameMath::SoundController* sound = GameMath::SoundController::sound.get()) sound->Play(sound->*clip);
}

void GameMathController::ShowWindow(const platform::Ref<platform::GameObject>& window, bool shown) {
  if (platform::GameObject* go = window.get()) go->SetActive(shown);
}

// The names under which buttons can reach these methods. The table is static, so it is built once,
// on the first call, and shared by later ones.
const platform::OperationTable* GameMathController::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(GameMathController, StartPlay),  PLATFORM_OP(GameMathController, ButtonIsExitGame),
      PLATFORM_OP(GameMathController, ButtonYes),  PLATFORM_OP(GameMathController, ButtonNo),
      PLATFORM_OP(GameMathController, Restart),    PLATFORM_OP(GameMathController, BackTOSelectGameScene),
      PLATFORM_OP(GameMathController, gotoMenu),   PLATFORM_OP(GameMathController, goToUrl),
      PLATFORM_OP(GameMathController, CheckAnswer)};
  return &table;
}
