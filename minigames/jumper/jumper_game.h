// JumperGame: the platform jumper's game. It lays out the first rows on both sides, adds a row ahead
// at every jump and sends back the row the player left two jumps earlier, ends the game on a fall (freezing
// every platform for 2 s) or the close button, and keeps the class-level pools of rows and platforms.
#pragma once

#include <vector>

#include "minigames/jumper/jump_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"

namespace GameJump {

class PlayerController;
class JumperPanels;

class JumperGame : public platform::Behaviour {
 public:
  // Raised with Start once the first rows stand, and with GameOver when the game ends. Kept across loads.
  static platform::CallbackList<GameEvent> NewGameEvent;
  // Pooled rows, platforms and gold pieces, kept across loads and emptied when a game starts.
  static std::vector<platform::Ref<platform::GameObject>> freePlanes;
  static std::vector<platform::Ref<platform::GameObject>> freeSpawners;
  static std::vector<platform::Ref<platform::GameObject>> freeGolds;
  static int maxFreeSpawners;
  static int maxFreePlanes;
  static int maxFreeGolds;
  static constexpr int kMaxFreeSpawners = 10;
  static constexpr int kMaxFreePlanes = 20;
  // Gold pieces leave the view in bursts as rows slide away; 30 covers the swings of a long run.
  static constexpr int kMaxFreeGolds = 30;

  platform::Ref<PlayerController> playerController;
  platform::Prefab spawner;
  platform::Ref<JumperPanels> uiManager;
  platform::Prefab gold;
  platform::Ref<platform::GameObject> firstPlane;
  std::vector<platform::Prefab> planes;
  float jumpDistance = 3;
  float maxSpeedOfPlane = 6;
  float minSpeedOfPlane = 4;
  float maxPlaneSpawningInterval = 1.3f;
  float minPlaneSpawningInterval = 0.95f;
  float goldFrequency = 0;
  int initialRows = 3;
  float leftSpawnerX = 20;
  float rightSpawnerX = -30;
  int disappearZ = -20;
  bool reuseObjects = false;

  bool gameOver = false;
  bool freezeAllMovement = false;
  bool playerHasFallen = false;
  std::vector<platform::Ref<platform::GameObject>> leftSpawnerList, rightSpawnerList;
  platform::Vec3 randomLeftPosition{0, 0, 0}, randomRightPosition{0, 0, 0};
  int leftCount = 0;
  int rightCount = 0;
  bool check = false;

  static constexpr platform::Vec3 kLeft{-1, 0, 0};
  static constexpr platform::Vec3 kRight{1, 0, 0};

  void Start() override;
  void Update() override;

  // A new row on the side `pos` names (kLeft: moving towards −x, from leftSpawnerX), from the pool when it
  // has one.
  void CreateSpawner(platform::Vec3 pos);
  void SetGameOver();
  // A gold piece at `position` riding `plane`: a pooled one when the pool has one ready, else a new copy.
  void PlaceGold(platform::Transform& plane, platform::Vec3 position);
  // The z behind which retired rows and platforms go: `disappearZ` behind the player (who starts at z 0),
  // so rows left far up the course do not slide back all the way to the start and pile up.
  float DisappearLine() const;
  platform::Coroutine CRStartGame(int initialSpawners);
  platform::Coroutine CRGameOver();
  platform::Coroutine MoveRowBack(platform::Ref<platform::GameObject> rowSpawner);

 private:
  void RetireRow(std::vector<platform::Ref<platform::GameObject>>& list, int& count);
  static platform::GameObject* TakeFreeGold();
};

}  // namespace GameJump
