// The platform jumper's start platform.
#include "minigames/jumper/start_platform_controller.h"

#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/jumper_panels.h"
#include "minigames/jumper/player_controller.h"
#include "platform/core/engine.h"

namespace GameJump {

// Runs the start platform from entry to removal. Start remembers the placed position and moves the
// platform 20 units back; the Start game event launches GlideInAndAway, which brings it to that
// position, waits for the first tap and then pushes it off until OnBecameInvisible destroys it.
// The subscription lasts only while the object is enabled.
void StartPlatformController::OnEnable() {
  listening_ = JumperGame::NewGameEvent.Add(*this, [this](GameEvent e) { OnNewGameEvent(e); });
}

void StartPlatformController::OnDisable() {
  JumperGame::NewGameEvent.Remove(listening_);
}

void StartPlatformController::Start() {
  initialPos = transform().position();
  transform().SetPosition(initialPos - platform::Vec3(0, 0, 20));
}

void StartPlatformController::OnNewGameEvent(GameEvent event) {
  if (event == GameEvent::Start) StartCoroutine(GlideInAndAway());
}

platform::Coroutine StartPlatformController::GlideInAndAway() {
  co_await platform::WaitWhile{[] { return JumperPanels::firstLoad; }};
  const PlayerController* player = playerController.get();
  // The glide lasts as long as the player's own setting, which keeps the two entrances in step;
  // 0.5 s is used when no player is set.
  const float glide = player ? player->waitTimeToEnableTouch : 0.5f;
  const platform::Vec3 from = transform().position();
  for (float t = 0; t < glide;) {
    t += engine().time.deltaTime;
    const float f = std::min(t / glide, 1.0f);
    transform().SetPosition(from + (initialPos - from) * f);
    co_await platform::NextFrame{};
  }
  co_await platform::WaitUntil{[this] {
    const PlayerController* p = playerController.get();
    return p && p->isTouched;
  }};
  co_await platform::WaitForSeconds{0.5f};
  // The loop has no exit of its own; destroying the object is what finishes it.
  for (;;) {
    transform().SetPosition(transform().position() + platform::Vec3(0, 0, -15) * engine().time.deltaTime);
    co_await platform::NextFrame{};
  }
}

void StartPlatformController::OnBecameInvisible() {
  engine().Destroy(gameObject());
}

}  // namespace GameJump
