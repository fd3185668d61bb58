// The platform jumper's game.
#include "minigames/jumper/jumper_game.h"

#include <algorithm>
#include <vector>

#include "minigames/jumper/jump_services.h"
#include "minigames/jumper/jumper_panels.h"
#include "minigames/jumper/platform_controller.h"
#include "minigames/jumper/player_controller.h"
#include "minigames/jumper/spawner_controller.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/render/renderer.h"

namespace GameJump {

// Lays out the course and keeps it moving with the player. Start sets up the pools and launches
// CRStartGame, which builds the left rows, then the right ones, and raises the Start event. After
// that Update watches the player: a landing adds one row through CreateSpawner and, from the third
// on, hands an old one to RetireRow and MoveRowBack, which returns it to the pool. A fall seen by
// Update and a call of SetGameOver both end in CRGameOver, and `gameOver` then stops further rows.
platform::CallbackList<GameEvent> JumperGame::NewGameEvent;
std::vector<platform::Ref<platform::GameObject>> JumperGame::freePlanes;
std::vector<platform::Ref<platform::GameObject>> JumperGame::freeSpawners;
std::vector<platform::Ref<platform::GameObject>> JumperGame::freeGolds;
int JumperGame::maxFreeSpawners = JumperGame::kMaxFreeSpawners;
int JumperGame::maxFreePlanes = JumperGame::kMaxFreePlanes;
int JumperGame::maxFreeGolds = JumperGame::kMaxFreeGolds;

namespace {
const platform::ResetHook resetJumper([] {
  JumperGame::NewGameEvent.Clear();
  JumperGame::freePlanes.clear();
  JumperGame::freeSpawners.clear();
  JumperGame::freeGolds.clear();
  JumperGame::maxFreeSpawners = JumperGame::kMaxFreeSpawners;
  JumperGame::maxFreePlanes = JumperGame::kMaxFreePlanes;
  JumperGame::maxFreeGolds = JumperGame::kMaxFreeGolds;
});
}  // namespace

void JumperGame::Start() {
  gameOver = false;
  if (ScoreManager* scores = ScoreManager::Instance.get()) scores->Reset();
  // A scene that pools after one that did not gets its pools back.
  maxFreePlanes = reuseObjects ? kMaxFreePlanes : 0;
  // A limit of 0 turns reuse off: whatever is put away finds its pool full and is destroyed
  // instead.
  maxFreeSpawners = reuseObjects ? kMaxFreeSpawners : 0;
  maxFreeGolds = reuseObjects ? kMaxFreeGolds : 0;
  freePlanes.clear();
  freeSpawners.clear();
  freeGolds.clear();
  freePlanes.reserve(kMaxFreePlanes);
  freeSpawners.reserve(kMaxFreeSpawners);
  freeGolds.reserve(kMaxFreeGolds);
  StartCoroutine(CRStartGame(initialRows));
}

void JumperGame::Update() {
  // `gameOver` is set before the coroutine starts, so a fall is handled once, and a fall after
  // SetGameOver is ignored.
  if (!gameOver && playerHasFallen) {
    gameOver = true;
    StartCoroutine(CRGameOver());
  }
  PlayerController* player = playerController.get();
  if (!player || gameOver) return;
  // `isTouched` stays true over many frames; `check` lets one landing add one row and is released
  // when `isTouched` drops, which the platform does at the end of its bounce.
  if (player->isTouched && !check) {
    check = true;
    const bool even = player->count % 2 == 0;
    CreateSpawner(even ? kRight : kLeft);
    // As the count rises by one, 3 retires left row 0, 4 right row 0, 5 left row 1, so the two
    // sides go back in turn.
    if (player->count > 2) {
      if (even) {
        RetireRow(rightSpawnerList, rightCount);
      } else {
        RetireRow(leftSpawnerList, leftCount);
      }
    }
  } else if (!player->isTouched) {
    check = false;
  }
}

// A row already gone is skipped, and the index stays where it is.
void JumperGame::RetireRow(std::vector<platform::Ref<platform::GameObject>>& list, int& count) {
  if (count < 0 || count >= static_cast<int>(list.size())) return;
  platform::GameObject* row = list[static_cast<std::size_t>(count)].get();
  if (!row) return;
  // The row stops spawning and its platforms stop their sideways movement, so from here they only
  // slide back as children of the row.
  if (auto* spawnerController = row->GetComponent<SpawnerController>()) spawnerController->stopRandom = true;
  for (const platform::Transform* child : row->transform().children()) {
    if (!child->gameObject().CompareTag("Plane")) continue;
    if (auto* plane = child->gameObject().GetComponent<PlatformController>()) plane->stopMoving = true;
  }
  StartCoroutine(MoveRowBack(platform::Ref<platform::GameObject>(row)));
  count += 1;
}

void JumperGame::CreateSpawner(platform::Vec3 pos) {
  platform::GameObject* row = nullptr;
  bool pooled = false;
  // A pooled row may have been destroyed since it was put away; its reference then gives null and
  // is dropped, and the search goes on.
  while (!freeSpawners.empty() && !row) {
    row = freeSpawners.back().get();
    freeSpawners.pop_back();
    pooled = row != nullptr;
  }
  if (!row) row = &engine().Instantiate(spawner, {0, 0, 0}, platform::Quat(1, 0, 0, 0));
  auto* controller = row->GetComponent<SpawnerController>();
  const bool left = pos.x < 0;
  // Taken by reference, so the step below moves the side's stored position on for its next row.
  // With a `jumpDistance` of 3 the left rows stand at z 3, 9, 15 and the right ones at 6, 12, 18:
  // together one row every 3 units.
  platform::Vec3& next = left ? randomLeftPosition : randomRightPosition;
  row->transform().SetPosition(next);
  (left ? leftSpawnerList : rightSpawnerList).emplace_back(row);
  if (controller) controller->planeMoveDirection = left ? kLeft : kRight;
  next += platform::Vec3(0, 0, 2 * jumpDistance);
  // Only a row from the pool is restarted here, and only once its place and direction are set.
  if (pooled && controller) controller->GetStarted();
}

void JumperGame::PlaceGold(platform::Transform& plane, platform::Vec3 position) {
  platform::GameObject* piece = TakeFreeGold();
  if (!piece) {
    engine().Instantiate(gold, position, platform::Quat(1, 0, 0, 0)).transform().SetParent(&plane);
    return;
  }
  // Placed as a new copy would be, then woken where it rides.
  piece->transform().SetPosition(position);
  piece->transform().SetRotation(platform::Quat(1, 0, 0, 0));
  piece->transform().SetParent(&plane);
  piece->SetActive(true);
}

// A piece put away this frame still counts as seen until the visibility step; woken now, it would be told
// at its new place that it left the view. Such pieces wait; a new copy starts unseen.
platform::GameObject* JumperGame::TakeFreeGold() {
  // Walked from the back, so erasing an entry shifts only those already looked at. Dead references
  // are erased on the way, while pieces still seen stay in the pool for a later call.
  for (std::size_t i = freeGolds.size(); i-- > 0;) {
    platform::GameObject* piece = freeGolds[i].get();
    const platform::Renderer* look = piece ? piece->GetComponent<platform::Renderer>() : nullptr;
    if (look && look->isVisible()) continue;
    freeGolds.erase(freeGolds.begin() + static_cast<std::ptrdiff_t>(i));
    if (piece) return piece;
  }
  return nullptr;
}

// With the player at z 30 and `disappearZ` at -20 the line lies at z 10; without a player it is
// taken from z 0.
float JumperGame::DisappearLine() const {
  const PlayerController* player = playerController.get();
  return (player ? player->transform().position().z : 0) + static_cast<float>(disappearZ);
}

// Leaves `playerHasFallen` alone, so after a close CRGameOver plays the sound and raises the event
// but freezes nothing.
void JumperGame::SetGameOver() {
  gameOver = true;
  StartCoroutine(CRGameOver());
}

platform::Coroutine JumperGame::CRStartGame(int initialSpawners) {
  if (JumperPanels* ui = uiManager.get()) ui->ShowLoading();
  const float startY = firstPlane ? firstPlane->transform().position().y : 0;
  // Each side's first position must be set before its loop, because CreateSpawner places rows from
  // it and moves it on. One row is made per frame, which spreads the cost of the copies.
  randomLeftPosition = {leftSpawnerX, startY, jumpDistance};
  for (int i = 0; i < initialSpawners; ++i) {
    CreateSpawner(kLeft);
    co_await platform::NextFrame{};
  }
  randomRightPosition = {rightSpawnerX, startY, 2 * jumpDistance};
  for (int i = 0; i < initialSpawners; ++i) {
    CreateSpawner(kRight);
    co_await platform::NextFrame{};
  }
  co_await platform::WaitForSeconds{1};
  if (JumperPanels* ui = uiManager.get()) ui->FinishLoading();
  NewGameEvent.Invoke(GameEvent::Start);
}

platform::Coroutine JumperGame::CRGameOver() {
  if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(sounds->gameOver);
  NewGameEvent.Invoke(GameEvent::GameOver);
  if (!playerHasFallen) co_return;
  // Platforms read this flag in their own Update and hold still until it is cleared 2 s later.
  freezeAllMovement = true;
  co_await platform::WaitForSeconds{2};
  freezeAllMovement = false;
}

// Takes a reference, not a pointer, because the row may be destroyed between frames; the loop then
// simply ends.
platform::Coroutine JumperGame::MoveRowBack(platform::Ref<platform::GameObject> rowSpawner) {
  while (platform::GameObject* row = rowSpawner.get()) {
    platform::Transform& t = row->transform();
    // 20 units a second towards the player's back: with the line at z -11, a row at z 3 has 14
    // units to go and needs about 0.7 s.
    t.SetPosition(t.position() + platform::Vec3(0, 0, -20) * engine().time.deltaTime);
    if (t.position().z <= DisappearLine()) {
      // Its platforms stay where they are and leave by themselves. Walked from the last child: one leaving
      // the list does not shift those still to come.
      for (int i = t.childCount() - 1; i >= 0; i = std::min(i - 1, t.childCount() - 1)) {
        platform::Transform* plane = t.GetChild(i);
        // Cut loose before the row is pooled or destroyed, or its old platforms would turn up
        // again at the row's next place or be destroyed with it.
        if (plane->gameObject().CompareTag("Plane")) plane->SetParent(nullptr);
      }
      bool inPool = false;
      // A row listed twice would be handed out for two places at once.
      for (const auto& free : freeSpawners) inPool = inPool || free.get() == row;
      if (!inPool && static_cast<int>(freeSpawners.size()) < maxFreeSpawners) {
        freeSpawners.emplace_back(row);
      } else if (!inPool) {
        engine().Destroy(*row);
      }
      co_return;
    }
    co_await platform::NextFrame{};
  }
}

}  // namespace GameJump
