// GameMathController: the timed arithmetic quiz. A sum and four answer buttons; right answers refill the
// draining bar, score, earn a coin each and raise the level; a wrong one costs time; an empty bar ends the
// game and pays the coins into the purse.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "minigames/quiz/math_question.h"
#include "minigames/quiz/sound_controller.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
class Text;
class UILabel;
}  // namespace platform

class GameMathController : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> menuWindow, gameWindow, failWindow, isexitWindow;
  // The time bar, 0 to 1.
  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::Text> scoreValue, coinValue, bestScoreValue;
  platform::Ref<platform::UILabel> ResultScoreValue, ResultCoinValue, ResultHigthScoreValue;
  // At least four.
  std::vector<platform::Color> randomColors;
  platform::Ref<platform::Text> expression;
  // The button of answers[i] calls CheckAnswer(i).
  std::array<platform::Ref<platform::Text>, 4> answers;

  void Awake() override;
  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  // Bound to the scene's buttons.
  void StartPlay();
  void CheckAnswer(int asnwerID);
  void ButtonIsExitGame();
  void ButtonYes();
  void ButtonNo();
  void Restart();
  void BackTOSelectGameScene();
  void gotoMenu();
  // Opens `url` (the button's configured link) through the platform's checked opener.
  void goToUrl(std::string url);

  // Read-outs of the private state.
  int currentLevelValue() const { return currentLevel; }
  int scoreNow() const { return score; }
  int coinNow() const { return coin; }
  int rightButton() const { return trueID; }
  bool playing() const { return isPlaying; }
  const GameMath::Question& question() const { return question_; }

 private:
  void BuildQuestion();
  void RightAnswer();
  void WrongAnswer();
  void GameOver();
  void SetBar(float value);
  void Play(std::shared_ptr<platform::AudioClip> GameMath::SoundController::*clip);
  void ShowWindow(const platform::Ref<platform::GameObject>& window, bool shown);

  int currentLevel = 1;
  int score = 0;
  int coin = 0;
  int bestScore = 0;
  std::vector<float> tempAnswers;
  int trueID = 0;
  bool isPlaying = false;
  bool inMenu = true;
  float timer = 1;
  float lastTime = 0;

  float bar_ = 1;
  GameMath::Question question_;
  platform::Ref<platform::AudioSource> tick_;
};
