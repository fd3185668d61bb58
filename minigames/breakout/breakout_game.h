// BreakoutGame: the brick breaker's referee. It launches the balls on the first tap, watches for the
// board cleared or the last ball lost, keeps score, best score and coins, pays the coins once when a game
// ends, and runs the exit question and the way back to the hub.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/breakout/game_state.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class AudioSource;
class GameObject;
class UILabel;
}  // namespace platform

class Ball;
class Block;

class BreakoutGame : public platform::Behaviour {
 public:
  // The manager of the running scene, from the moment it is created.
  static platform::Ref<BreakoutGame> instance;
  // The chain: a block was scored since the last reset, and how many. They belong to the process.
  static bool is_touched;
  static int touch_count;

  platform::Ref<platform::UILabel> FeedbackText;
  std::string GameNotStartedText = "Tap to launch the ball!";
  std::string GameCompletedText = "Well played!";
  std::string GameFailedText = "No balls left!";
  std::shared_ptr<platform::AudioClip> StartSound, FailedSound;
  platform::Ref<platform::GameObject> _objresult, _objmain, _objissure;
  platform::Ref<platform::UILabel> label_score, label_best_score, label_coin;
  platform::Ref<platform::UILabel> win_you_score, win_you_coin, win_best_score;
  int coin = 0;
  int score = 0;
  int best_score = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const platform::OperationTable* Operations() const override;

  void ButtonIsExitGame();
  void ButtonYes();
  void ButtonNo();
  void Restart();
  void BackTOSelectGameScene();
  void SetScore(int num);
  void SetCoin(int num);
  void SwitchTo(GameState state);

  GameState currentState() const { return currentState_; }
  // The exit question stopped the game's clock (time scale 0); it goes again at the next launching tap.
  // Effects that drive the time scale wait while it is held.
  bool timeHeld() const { return timeHeld_; }

 private:
  void EndGame();
  static void SetText(const platform::Ref<platform::UILabel>& label, int value);
  static void SetText(const platform::Ref<platform::UILabel>& label, const std::string& text);
  void Play(const std::shared_ptr<platform::AudioClip>& clip);

  GameState currentState_ = GameState::NotStarted;
  std::vector<platform::Ref<Block>> allBlocks;
  std::vector<platform::Ref<Ball>> allBalls;
  // Set once this game has ended and paid: the last ball and the last block gone in one frame, or a
  // confirmed exit after the end, never pay twice.
  bool ended_ = false;
  bool timeHeld_ = false;
};
