// A row of the platform jumper.
#include "minigames/jumper/spawner_controller.h"

#include "minigames/jumper/jump_rules.h"
#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/platform_controller.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace GameJump {

// Keeps one row supplied with moving platforms. GetStarted draws a speed for the row, derives the
// interval from it and starts the SpawnPlanes coroutine, which fills the lane and then calls
// SpawnNewPlane once per interval. SpawnNewPlane takes a platform from the pool shared through
// JumperGame, or instantiates one, and hands it the row's direction and speed. Without a
// JumperGame nothing is spawned.
void SpawnerController::Start() {
  if (platform::GameObject* manager = engine().FindWithTag("GameManager")) {
    gameManager = manager->GetComponent<JumperGame>();
  }
  GetStarted();
}

void SpawnerController::GetStarted() {
  const JumperGame* manager = gameManager.get();
  if (!manager) return;
  stopRandom = false;
  planeSpeed = platform::Random::Range(manager->minSpeedOfPlane, manager->maxSpeedOfPlane);
  waitTime = jump_rules::SpawnInterval(planeSpeed, manager->minSpeedOfPlane, manager->maxSpeedOfPlane,
                                       manager->maxPlaneSpawningInterval, manager->minPlaneSpawningInterval);
  StopCoroutine(spawning_);
  spawning_ = StartCoroutine(SpawnPlanes(initialPlanes));
}

platform::Coroutine SpawnerController::SpawnPlanes(int planesAhead) {
  // The distance a platform covers in one interval, so the prefilled ones stand as far apart as
  // those sent out later: speed 2 and 1.5 s put them 3, 6, 9 units ahead.
  const platform::Vec3 step = planeMoveDirection * planeSpeed * waitTime;
  for (int k = 1; k <= planesAhead; ++k) {
    SpawnNewPlane(transform().position() + step * static_cast<float>(k));
  }
  for (;;) {
    // Tested only between spawns, so a row stopped during a wait ends when that wait is over.
    if (stopRandom) co_return;
    const JumperGame* manager = gameManager.get();
    if (!manager) co_return;
    if (manager->freezeAllMovement) {
      co_await platform::NextFrame{};
      continue;
    }
    SpawnNewPlane(transform().position());
    float elapsed = 0;
    while (elapsed < waitTime) {
      co_await platform::NextFrame{};
      const JumperGame* m = gameManager.get();
      if (!m) co_return;
      // Frozen frames don't count, which keeps the spacing even after a freeze.
      if (!m->freezeAllMovement) elapsed += engine().time.deltaTime;
    }
  }
}

void SpawnerController::SpawnNewPlane(platform::Vec3 planePosition) {
  JumperGame* manager = gameManager.get();
  if (!manager) return;
  platform::GameObject* plane = nullptr;
  bool pooled = false;
  auto& pool = JumperGame::freePlanes;
  // Pool entries may refer to objects already gone. Each drawn entry is erased, live or not, so
  // the loop ends and no entry is handed out twice.
  while (!pool.empty() && !plane) {
    const std::size_t index =
        static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(pool.size())));
    plane = pool[index].get();
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    pooled = plane != nullptr;
  }
  if (!plane) {
    if (manager->planes.empty()) return;
    const int pick = platform::Random::Range(0, static_cast<int>(manager->planes.size()));
    plane = &engine().Instantiate(manager->planes[static_cast<std::size_t>(pick)], {0, 0, 0},
                                  platform::Quat(1, 0, 0, 0));
  }
  plane->transform().SetPosition(planePosition);
  plane->transform().SetParent(&transform());
  auto* controller = plane->GetComponent<PlatformController>();
  if (controller) {
    controller->dir = planeMoveDirection;
    controller->speed = planeSpeed;
  }
  // Reactivated only after position, direction and speed are set, so it doesn't run with its
  // previous row's values.
  if (pooled) {
    plane->SetActive(true);
    if (controller) controller->GetStarted();
  }
}

}  // namespace GameJump
