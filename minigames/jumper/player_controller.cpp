// The platform jumper's character.
#include "minigames/jumper/player_controller.h"

#include <cmath>

#include "minigames/jumper/jump_rules.h"
#include "minigames/jumper/jump_services.h"
#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/jumper_panels.h"
#include "minigames/jumper/platform_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace GameJump {

namespace {
// How high the model hops over a jump, in units.
constexpr float kHopHeight = 1.2f;
}  // namespace

// Caches both components for the other methods. Each use checks the reference again, so an object
// without a body or an animator still moves and scores.
void PlayerController::Awake() {
  rigidBody = GetComponent<platform::Rigidbody>();
  animator = GetComponent<platform::Animator>();
}

void PlayerController::OnEnable() {
  listening_ = JumperGame::NewGameEvent.Add(*this, [this](GameEvent e) { OnNewGameEvent(e); });
}

void PlayerController::OnDisable() {
  JumperGame::NewGameEvent.Remove(listening_);
}

// Lifts the character 15 units and makes it kinematic, so gravity can't pull it down before
// AppearAndEnableTouch lets go.
void PlayerController::Start() {
  if (auto* body = rigidBody.get()) body->isKinematic = true;
  transform().SetPosition(transform().position() + platform::Vec3(0, 15, 0));
}

void PlayerController::OnNewGameEvent(GameEvent event) {
  if (event == GameEvent::Start) StartCoroutine(AppearAndEnableTouch());
}

// After the panels' first load the body drops at 20 units a second. Taps open
// waitTimeToEnableTouch + 0.3 s later: with the default 0.5 that is 0.8 s, while 15 units at that
// speed take 0.75 s.
platform::Coroutine PlayerController::AppearAndEnableTouch() {
  co_await platform::WaitWhile{[] { return GameJump::JumperPanels::firstLoad; }};
  co_await platform::WaitForSeconds{0.5f};
  if (auto* body = rigidBody.get()) {
    body->isKinematic = false;
    body->SetVelocity({0, -20, 0});
  }
  co_await platform::WaitForSeconds{waitTimeToEnableTouch + 0.3f};
  touchDisable = false;
}

// Without a clip the jump still lasts 0.35 s, so MovePlayer doesn't depend on one being set.
float PlayerController::JumpTime() const {
  return playerJump ? playerJump->length : 0.35f;
}

void PlayerController::Update() {
  const platform::Input& input = platform::Input::Of(engine());
  const JumperGame* manager = gameManager.get();
  const bool over = manager && manager->gameOver;
  // Only the pointer is checked against the UI; Space counts wherever the pointer is.
  const bool tapped =
      (input.GetMouseButtonDown(0) && !PlayerPrefsKey::IsMouseOverUI()) || input.GetKeyDown("space");
  if (tapped && !isTouched && !touchDisable && !over) {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(sounds->jump, true, 1);
    count += 1;
    // Kinematic again, so that gravity doesn't fight the positions MovePlayer sets.
    if (auto* body = rigidBody.get()) body->isKinematic = true;
    if (auto* a = animator.get(); a && playerJump) a->SetTrigger(playerJump->name);
    StartCoroutine(MovePlayer());
    // Leaves the platform it rode, whose movement would otherwise carry it sideways during the
    // jump.
    transform().SetParent(nullptr);
    isTouched = true;
  }
  // Once the game is over and the character is at -3 or lower, the speed is reset each frame, so
  // it sinks steadily instead of accelerating.
  if (over && transform().position().y <= -3) {
    if (auto* body = rigidBody.get()) body->SetVelocity({0, -10, 0});
  }
}

// Moves the body in a straight line along z and lifts only the model, by a half sine. Halfway
// through a 0.35 s jump f is 0.5, the sine is 1 and the model is 1.2 units up; at the end it is
// back at 0.
platform::Coroutine PlayerController::MovePlayer() {
  const float distance = gameManager ? gameManager->jumpDistance : 3;
  const platform::Vec3 from = transform().position();
  const platform::Vec3 to = from + platform::Vec3(0, 0, distance);
  const float length = JumpTime();
  for (float t = 0; t < length;) {
    t += engine().time.deltaTime;
    const float f = std::min(t / length, 1.0f);
    transform().SetPosition(from + (to - from) * f);
    if (platform::Transform* m = model.get())
      m->SetLocalPosition({0, kHopHeight * std::sin(f * 3.14159265f), 0});
    if (f >= 1) break;
    co_await platform::NextFrame{};
  }
  transform().SetPosition(to);
  if (platform::Transform* m = model.get()) m->SetLocalPosition({0, 0, 0});
}

// Casts from 0.5 above the feet, 5 units down, past the Player layer so the ray can't hit the
// character itself. No hit means a fall. A hit on something not tagged "Plane" neither attaches,
// scores nor falls.
void PlayerController::OnAnimationEnd() {
  const int notPlayer = ~platform::Layers::GetMask({"Player"});
  platform::RaycastHit hit;
  const platform::Ray ray(transform().position() + platform::Vec3(0, 0.5f, 0), {0, -1, 0});
  if (!platform::Physics::Raycast(engine(), ray, 5, notPlayer, hit,
                                  platform::QueryTriggerInteraction::Ignore)) {
    Fall();
    return;
  }
  platform::GameObject* landed = hit.gameObject();
  if (!landed || !landed->CompareTag("Plane")) return;
  transform().SetParent(&landed->transform());
  if (auto* plane = landed->GetComponent<PlatformController>()) {
    plane->Bounce();
    if (ScoreManager* scores = ScoreManager::Instance.get())
      scores->AddScore(jump_rules::LandingScore(plane->type));
  }
}

void PlayerController::Fall() {
  if (auto* body = rigidBody.get()) body->isKinematic = false;
  if (JumperGame* manager = gameManager.get()) manager->playerHasFallen = true;
}

const platform::OperationTable* PlayerController::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(PlayerController, OnAnimationEnd)};
  return &table;
}

}  // namespace GameJump
