// VeerGameController: the turning-path runner's one controller. It lays the path ahead of the vehicle
// (straight runs of road with pickups and roadside decorations, joined by corners), turns the vehicle on a
// tap, keeps the score, the coins of the run and the best score, speeds the game up every few hundred
// points, and runs the start screen, the exit question, the crash and result, and the rewarded continue.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/shared/copy_pool.h"
#include "minigames/veer/veer_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"
#include "platform/services/video_ad_service.h"

namespace platform {
class AudioClip;
class UILabel;
}  // namespace platform

class VeerGameController : public platform::Behaviour {
 public:
  // The camera rig; when empty, the object tagged "MainCamera".
  platform::Ref<platform::GameObject> cameraObject;
  std::vector<platform::Ref<platform::GameObject>> playerObjects;
  int currentPlayer = 0;
  // Follows the camera and scrolls its texture.
  platform::Ref<platform::GameObject> groundObject;
  std::vector<platform::Prefab> groundDetails;
  // Units: the spread of a decoration's distance from the road.
  float detailsOffset = 4;
  // The piece the path goes on from; the scene's first piece at start.
  platform::Ref<platform::GameObject> nextRoadSection;
  // Units: the length of one piece.
  int defaultRoadSize = 2;
  platform::Prefab roadStraight, roadTurn;
  // The range of the number of pieces in a straight run.
  platform::Vec2 roadSectionLength{0, 5};
  int precreateRoads = 20;
  std::vector<GameVeer::Types::ItemDrop> itemDrops;
  // Units: the sideways spread of the items of a run.
  float itemDropOffset = 0.5f;
  int score = 0;
  // The time scale while running.
  float gameSpeed = 1;
  int levelUpEveryScore = 500;
  float levelUpSpeedIncrease = 0.1f;
  std::vector<std::string> levelUpMessages;
  // Follows the vehicle; its child "Base/Text" shows the messages.
  platform::Ref<platform::GameObject> messageObject;
  // In-game, second in-game, pause (the start screen), result, exit question, video offer.
  platform::Ref<platform::GameObject> gameCanvas, canvesgame, pauseCanvas, gameresultCanvas, gameisexitCanvas,
      adsCanvase;
  std::string mainMenuLevelName = "MainMenu";
  std::shared_ptr<platform::AudioClip> soundLevelUp, soundGameOver;
  std::string soundSourceTag = "GameController";
  platform::Ref<platform::UILabel> label_score, label_bestscore, label_coin;
  platform::Ref<platform::UILabel> youscore, youbestcoin, youcoin;

  // Coins of this run: one per scoring event.
  int coin = 0;
  int highScore = 0;
  // Score since the last level-up.
  int increaseCount = 0;
  // Each item template repeated by its weight.
  std::vector<platform::Prefab> itemDropList;
  std::vector<float> turnDirections{0, 90};
  int turnDirectionIndex = 0;
  // Degrees: the vehicle's heading.
  float turnDirection = 0;
  // Degrees: the heading of the path being laid.
  float roadDirection = 0;
  bool previousWasATurn = false;
  platform::Vec3 playerPos{0, 0, 0}, playerPrevPos{0, 0, 0};
  bool isPaused = false;
  bool gameStart = false;
  bool isGameOver = false;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  const platform::OperationTable* Operations() const override;

  void ChangeScore(int changeValue);
  void createSection(int sectionCount);
  void LevelUp();
  void LevelUpEffect();
  void Pause();
  void Unpause();
  void TurnPlayer();
  platform::Coroutine GameOver(float delay);
  void ButtonIsExitGame();
  void ButtonYes();
  void ButtonNo();
  void BackTOSelectGameScene();
  void ExitLittleGame();
  void EarnCoin();
  void AddHappyValue();
  void GameMainRestart();
  void Restart();
  void MainMenu();
  void SetPlayer(int playerNumber);
  void ShowRewardedAd();
  void HandleShowResult(platform::ShowResult result);
  void RewardResumeGame();
  void VedioAdsClose();

  // The key under which this scene keeps its best score.
  const std::string& HighScoreKey() const { return highScoreKey_; }
  // The current vehicle, or nullptr.
  platform::GameObject* CurrentVehicle() const;
  // Where laid pieces come from and go back to (a component of this object).
  minigames_shared::CopyPool* Pool() const { return pool_.get(); }

 private:
  void ShowLabels();
  void SpeedUp();
  void AdvanceHeading();
  void LayCorner();
  void LayRun();
  void LayItem(const platform::Transform& piece, float sideways);
  void LayDecoration(const platform::Transform& piece);

  std::string highScoreKey_;
  platform::Ref<minigames_shared::CopyPool> pool_;
  // Each game over waits on this ticket; a newer game over or a continue voids the waits before it.
  int gameOverTicket_ = 0;
  // The exit question was asked from a paused screen, so "no" leaves the game paused.
  bool askedWhilePaused_ = false;
  // A run's coins go into the purse once, however often the way out is pressed.
  bool coinsPaid_ = false;
};
