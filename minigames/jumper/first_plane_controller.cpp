// The platform jumper's start platform.
#include "minigames/jumper/first_plane_controller.h"

#include "minigames/jumper/game_jump_manager.h"
#include "minigames/jumper/player_controller.h"
#include "minigames/jumper/ui_manager.h"
#include "platform/core/engine.h"

namespace GameJump {

// Listens for game events while enabled and answers GameEvent::Start with one coroutine that
// carries the platform through its whole path. Start has to store initialPos before that, since
// the glide ends there. The closing slide has no end of its own; OnBecameInvisible destroys the
// object.
void FirstPlaneController::OnEnable() {
  listening_ = GameJumpManager::NewGameEvent.Add(*this, [this](GameEvent e) { OnNewGameEvent(e); });
}

void FirstPlaneController::OnDisable() {
  GameJumpManager::NewGameEvent.Remove(listening_);
}

void FirstPlaneController::Start() {
  initialPos = transform().position();
  transform().SetPosition(initialPos - platform::Vec3(0, 0, 20));
}

void FirstPlaneController::OnNewGameEvent(GameEvent event) {
  if (event == GameEvent::Start) StartCoroutine(GlideInAndAway());
}

platform::Coroutine FirstPlaneController::GlideInAndAway() {
  co_await platform::WaitWhile{[] { return UIManager::firstLoad; }};
  const PlayerController* player = playerController.get();
  const float glide = player ? player->waitTimeToEnableTouch : 0.5f;
  const platform::Vec3 from = transform().position();
  for (float t = 0; t < glide;) {
    t += engine().time.deltaTime;
    // Capped so that the last step lands exactly on initialPos: 0.52 s of a 0.5 s glide counts as
    // 1.
    const float f = std::min(t / glide, 1.0f);
    transform().SetPosition(from + (initialPos - from) * f);
    co_await platform::NextFrame{};
  }
  co_await platform::WaitUntil{[this] {
    // The reference is read anew at each test; with no player the platform stays put.
    const PlayerController* p = playerController.get();
    return p && p->isTouched;
  }};
  co_await platform::WaitForSeconds{0.5f};
  for (;;) {
    transform().SetPosition(transform().position() + platform::Vec3(0, 0, -15) * engine().time.deltaTime);
    co_await platform::NextFrame{};
  }
}

void FirstPlaneController::OnBecameInvisible() {
  engine().Destroy(gameObject());
}

}  // namespace GameJump
