// The brick breaker's power-ups.
#include "minigames/breakout/power_ups.h"

#include "minigames/breakout/ball.h"
#include "minigames/breakout/breakout_game.h"
#include "minigames/breakout/breakout_rules.h"
#include "minigames/breakout/paddle.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/math/math.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"

// Each power-up falls by scaled game time until the object named Paddle enters its trigger; the
// base class then runs OnPickup once and hides the capsule. Resizing and adding a ball finish at
// that moment, while the slow motion starts a coroutine that eases the global time scale over real
// seconds measured in Update. A static flag, shared by all power-ups, allows one slow motion at a
// time.
bool ChangeSpeed::IsEffectAlreadyInProgress = false;

namespace {
const platform::ResetHook resetEffect([] { ChangeSpeed::IsEffectAlreadyInProgress = false; });

// While the game holds its clock (the exit question), the slow motion stands where it is rather than set
// the game going behind the question.
bool GameHoldsTime() {
  const BreakoutGame* game = BreakoutGame::instance.get();
  return game && game->timeHeld();
}
}  // namespace

void PowerUpBase::Awake() {
  if (auto* source = GetComponent<platform::AudioSource>()) source->playOnAwake = false;
}

void PowerUpBase::Update() {
  transform().SetPosition(transform().position() +
                          platform::Vec3(0, 0, -DropSpeed) * engine().time.deltaTime);
}

void PowerUpBase::OnTriggerEnter(platform::Collider& other) {
  // The object lives on after the catch, so the flag keeps a second contact from running OnPickup
  // again.
  if (pickedUp_ || other.gameObject().name != "Paddle") return;
  pickedUp_ = true;
  OnPickup();
  if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
  // The capsule and its icon go; the object keeps falling unseen.
  std::vector<platform::Renderer*> renderers;
  gameObject().GetComponentsInChildren(renderers);
  for (platform::Renderer* r : renderers) r->SetEnabled(false);
  if (auto* source = GetComponent<platform::AudioSource>(); source && Sound) {
    source->pitch = engine().time.timeScale;
    source->PlayOneShot(Sound);
  }
}

void ChangeSize::OnPickup() {
  if (auto* paddle = engine().FindObjectOfType<Paddle>()) {
    platform::Transform& t = paddle->transform();
    t.SetLocalScale(t.localScale() + SizeIncrease);
  }
}

void ChangeSpeed::Update() {
  PowerUpBase::Update();
  const float now = engine().time.realtimeSinceStartup;
  // Measured on the real clock, since the effect slows the scaled one. A previousTime of -1 marks
  // the first frame, which counts as 0.
  deltaTime = previousTime < 0 ? 0 : now - previousTime;
  previousTime = now;
}

void ChangeSpeed::OnPickup() {
  // A catch during a running effect neither restarts nor lengthens it.
  if (IsEffectAlreadyInProgress) return;
  StartCoroutine(Effect());
}

// A power-up gone mid-effect (the scene left) must not leave later games unable to slow down.
void ChangeSpeed::OnDestroy() {
  // Only the power-up that runs the effect may clear the shared flag; another one destroyed
  // meanwhile leaves it set.
  if (runsEffect_) IsEffectAlreadyInProgress = false;
}

void ChangeSpeed::SetTimeScale(float curve) {
  // With WantedTimeScale 0.5, a curve of 1 gives full speed, 0.5 gives 0.75 and 0 gives 0.5.
  engine().time.timeScale = WantedTimeScale + (1 - WantedTimeScale) * curve;
}

platform::Coroutine ChangeSpeed::Effect() {
  IsEffectAlreadyInProgress = true;
  runsEffect_ = true;
  for (float t = 0; t < BeginLength;) {
    if (!GameHoldsTime()) {
      t += deltaTime;
      SetTimeScale(breakout_rules::BeginCurve(t / BeginLength));
    }
    co_await platform::NextFrame{};
  }
  for (float t = 0; t < EffectLength;) {
    if (!GameHoldsTime()) t += deltaTime;
    co_await platform::NextFrame{};
  }
  for (float t = 0; t < EndLength;) {
    if (!GameHoldsTime()) {
      t += deltaTime;
      SetTimeScale(breakout_rules::EndCurve(t / EndLength));
    }
    co_await platform::NextFrame{};
  }
  IsEffectAlreadyInProgress = false;
  runsEffect_ = false;
}

void ExtraBall::OnPickup() {
  if (!ball) return;
  platform::GameObject& made = engine().Instantiate(ball, transform().position(), platform::Quat(1, 0, 0, 0));
  if (auto* b = made.GetComponent<Ball>()) b->Launch();
}
