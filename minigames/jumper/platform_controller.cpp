// A moving platform of the platform jumper.
#include "minigames/jumper/platform_controller.h"

#include "minigames/jumper/gold_controller.h"
#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/player_controller.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace GameJump {

// Moves one platform sideways, gives it a gold piece by chance, dips it under a landing player and
// puts it away at the edge of the playfield. Start looks up the game and the player by tag, then
// calls GetStarted, which holds the part that a reused platform needs again. Update and
// OnBecameInvisible both end in BecomeFreePlane, which first lets go of a rider and then pools or
// destroys the platform.
void PlatformController::Start() {
  if (auto* body = GetComponent<platform::Rigidbody>()) body->isKinematic = true;
  if (platform::GameObject* manager = engine().FindWithTag("GameManager")) {
    gameManager = manager->GetComponent<JumperGame>();
  }
  player = engine().FindWithTag("Player");
  GetStarted();
}

void PlatformController::GetStarted() {
  // RetireRow may have set this during the platform's last use.
  stopMoving = false;
  JumperGame* manager = gameManager.get();
  if (!manager) return;
  // A platform that still carries a piece from before gets no second one.
  for (const platform::Transform* child : transform().children()) {
    if (child->gameObject().GetComponent<GoldController>()) return;
  }
  if (platform::Random::value() <= manager->goldFrequency && manager->gold) {
    manager->PlaceGold(transform(), transform().position() + platform::Vec3(0, 1.9f, 0));
  }
}

void PlatformController::Update() {
  const JumperGame* manager = gameManager.get();
  if (!manager) return;
  if (!stopMoving && !manager->freezeAllMovement) {
    transform().Translate(dir * speed * engine().time.deltaTime, platform::Space::Self);
  }
  const platform::Vec3 p = transform().position();
  // With spawners at x 20 and -30 a platform goes beyond 21 or -31; the margin of 1 lets it start
  // on the spawner's own x. With the line at z 10 it goes at z 12, a little before a row at the
  // same depth is taken back.
  if (p.x > manager->leftSpawnerX + 1 || p.x < manager->rightSpawnerX - 1 ||
      p.z <= manager->DisappearLine() + 2) {
    BecomeFreePlane();
  }
}

void PlatformController::OnBecameInvisible() {
  const JumperGame* manager = gameManager.get();
  if (!manager || !gameObject().activeInHierarchy()) return;
  const platform::Vec3 p = transform().position();
  // The product is positive when the platform moves away from x 0: direction -1 at x -12 gives 12
  // and it goes, while at x 12 it gives -12 and it stays, still on its way in.
  if (dir.x * p.x > 0 || p.z <= manager->DisappearLine() + 2) BecomeFreePlane();
}

// A platform already in the pool stays there: leaving the camera's view as it is put away must not also
// destroy it.
void PlatformController::BecomeFreePlane() {
  // Must come before SetActive(false), or a player parented to the platform would go inactive
  // along with it.
  DropRider();
  auto& pool = JumperGame::freePlanes;
  for (const auto& free : pool) {
    if (free.get() == &gameObject()) return;
  }
  gameObject().SetActive(false);
  if (static_cast<int>(pool.size()) < JumperGame::maxFreePlanes) {
    pool.emplace_back(&gameObject());
  } else {
    engine().Destroy(gameObject(), 0.2f);
  }
}

// A player still riding at the edge of the playfield does not go with the platform into the pool (or away):
// it lets go there and falls.
void PlatformController::DropRider() {
  platform::GameObject* rider = player.get();
  // A player standing on another platform, or in the air, is left alone.
  if (!rider || rider->transform().parent() != &transform()) return;
  rider->transform().SetParent(nullptr);
  if (auto* controller = rider->GetComponent<PlayerController>()) controller->Fall();
}

void PlatformController::OnCollisionEnter(const platform::Collision& collision) {
  if (!isBounce && collision.gameObject().CompareTag("Player")) StartCoroutine(PlaneBounce());
}

void PlatformController::Bounce() {
  StartCoroutine(PlaneBounce());
}

platform::Coroutine PlatformController::PlaneBounce() {
  if (isBounce) co_return;
  isBounce = true;
  // Heights are worked out from this starting value, not added up, so the way back ends exactly at
  // `top`. For a `bounceLength` of 0.2 and a `bounceTime` of 0.1, t 0.04 gives a dip of 0.08, and
  // t 0.12 is capped at the full 0.2.
  const float top = transform().position().y;
  for (float t = 0; t < bounceTime;) {
    t += engine().time.deltaTime;
    // Read afresh each frame, because the platform goes on moving sideways during the bounce; only
    // y is replaced.
    platform::Vec3 p = transform().position();
    p.y = top - bounceLength * std::min(t / bounceTime, 1.0f);
    transform().SetPosition(p);
    co_await platform::NextFrame{};
  }
  for (float t = 0; t < bounceTime;) {
    t += engine().time.deltaTime;
    platform::Vec3 p = transform().position();
    p.y = top - bounceLength * (1 - std::min(t / bounceTime, 1.0f));
    transform().SetPosition(p);
    co_await platform::NextFrame{};
  }
  isBounce = false;
  if (platform::GameObject* p = player.get()) {
    // Lets JumperGame's Update release its `check`, without which the next landing would add no
    // row.
    if (auto* controller = p->GetComponent<PlayerController>()) controller->isTouched = false;
  }
}

}  // namespace GameJump
