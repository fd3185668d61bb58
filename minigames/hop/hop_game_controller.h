// HopGameController: the one controller of the lane hopper. It lays the lanes ahead of the player, keeps
// score, lives and the high score, runs the power-ups, reads swipes, follows the player with the camera,
// pushes the death line on, and handles pause, game over (with the rewarded continue), victory and the back
// key, which returns to the hub at once: this game pays its coins when a game ends, never on the way out.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "minigames/hop/hop_types.h"
#include "minigames/shared/copy_pool.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/math/types.h"
#include "platform/services/video_ad_service.h"

namespace platform {
class AudioClip;
}

namespace GameHop {

class HopGameController : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> playerObjects;
  int currentPlayer = 0;
  int lives = 1;
  platform::Ref<platform::GameObject> livesText;
  // Seconds the respawn object is shown before the player returns.
  float respawnTime = 1.2f;
  platform::Ref<platform::GameObject> respawnObject;
  // Units either side of the lanes' middle where a continue may put the player back (off the lanes' ends).
  float respawnSideLimit = std::numeric_limits<float>::infinity();
  platform::Ref<platform::GameObject> cameraObject;
  platform::Ref<platform::GameObject> moveButtonsObject;
  bool swipeControls = false;
  // Screen pixels on each axis; seconds.
  float swipeDistance = 10;
  float swipeTimeout = 1;
  std::vector<Types::Powerup> powerups;
  bool stopPowerupsOnDeath = false;
  std::vector<Types::Lane> lanes;
  platform::Prefab victoryLane;
  int lanesToVictory = 0;
  std::vector<Types::ObjectDrop> objectDrops;
  bool dropInSequence = true;
  int objectDropOffset = 4;
  int precreateLanes = 20;
  float nextLanePosition = 1;
  int score = 0;
  platform::Ref<platform::GameObject> scoreText;
  float gameSpeed = 1;
  int levelUpEveryCoins = 5;
  platform::Ref<platform::GameObject> deathLineObject;
  float deathLineSpeed = 1;
  float deathLineSpeedIncrease = 1;
  float deathLineSpeedMax = 1.5f;
  platform::Ref<platform::GameObject> gameCanvas, pauseCanvas, gameOverCanvas, victoryCanvas;
  std::string mainMenuLevelName = "MainMenu";
  std::shared_ptr<platform::AudioClip> soundLevelUp, soundGameOver, soundVictory;
  std::string soundSourceTag = "GameController";
  std::string confirmButton = "Submit";
  std::string pauseButton = "Cancel";

  std::vector<Types::Lane> lanesList;
  std::vector<platform::Prefab> objectDropList;
  int currentDrop = -1;
  int lanesCreated = 0;
  int highScore = 0;
  int scoreMultiplier = 1;
  int increaseCount = 0;
  float deathLineTargetPosX = 0;
  platform::Vec3 swipeStart{0, 0, 0}, swipeEnd{0, 0, 0};
  float swipeTimeoutCount = 0;
  bool isPaused = false;
  bool isGameOver = false;

  // Scratch position for moving the player onto the respawn object.
  static platform::Vec3 targetPosition;

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void ChangeScore(int changeValue);
  platform::Coroutine ChangeLives(int changeValue);
  void SetPlayer(int playerNumber);
  void CreateLane();
  void Pause();
  void Unpause();
  void Restart();
  void MainMenu();
  void MovePlayer(std::string moveDirection);
  void LevelUp();
  void SetScoreMultiplier(int setValue);
  void HandleShowResult(platform::ShowResult result);
  platform::Coroutine SpawnPlayer();
  platform::Coroutine GameOver(float delay);
  void GameOverSet();
  platform::Coroutine Victory(float delay);
  void SetGameSpeed(float setValue);
  void SetPlayerSpeed(float setValue);
  void ResetDeathLine();
  platform::Coroutine ActivatePowerup(int powerupIndex);

  // The key under which this scene keeps its high score.
  const std::string& HighScoreKey() const { return highScoreKey_; }

 private:
  platform::GameObject* CurrentPlayerObject() const;
  // The active player object, else the active respawn object, else nullptr.
  platform::GameObject* SteeredObject() const;
  bool LaneRuleAllows() const;
  void StopPowerups();
  void EndPanels();
  void ShowResults(platform::GameObject& canvas);
  void ReadSwipes(float dt);
  void FollowCamera(float dt);
  void MoveDeathLine(float dt);
  // Sets the death line back to the lead it had on `hopper` when the game began (never forward), so that a
  // continue starts as fairly as the game did.
  void GiveBackTheLead(const platform::GameObject& hopper);
  // Where a continue puts the player back: on the grid of the nearest firm ground (a lane marked
  // HopPlatform) at or behind `fell`; `fell` itself when there is none.
  platform::Vec3 FirmGroundBehind(platform::Vec3 fell) const;

  // Lanes and items that fell behind wait here to be laid again.
  minigames_shared::CopyPool& Pool();

  std::string highScoreKey_;
  // Units between the death line and the player at the start.
  float deathLineLead_ = 0;
  platform::Ref<minigames_shared::CopyPool> pool_;
  // A mouse held down stands in for one touch, so swipes work with a mouse too.
  std::array<platform::Touch, 1> mouseTouch_{};
  // Set by the first start, after which the pause panel is the pause screen rather than the start screen.
  bool hasRun_ = false;
};

}  // namespace GameHop
