// Driving, turning, leaning, the crash and the victory clip.
#include "minigames/veer/veer_player.h"

#include <algorithm>

#include "minigames/veer/veer_rules.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"

namespace GameVeer {

// Drives the vehicle from one shared heading: SetTurn and SetRestartposition write turnDirection,
// and Update steers, moves and leans by it each frame. Start looks up the tagged objects that get
// the turn sound and the game-over message; both are skipped when their object is missing. Victory
// ends the driving through a flag, Die by switching the object off.
void VeerPlayer::Start() {
  thisTransform = gameObject();
  gameController = engine().FindWithTag("GameController");
  if (!soundSourceTag.empty()) soundSource = engine().FindWithTag(soundSourceTag);
}

void VeerPlayer::Update() {
  if (!(engine().time.timeScale > 0) || isVictorious) return;
  const float dt = engine().time.deltaTime;
  platform::Transform& t = transform();
  const platform::Vec3 euler = t.eulerAngles();
  // With turnSpeed 100, a frame of 0.005 s covers half the remaining turn; from 0.01 s up the
  // factor is capped at 1 and the turn is done in one frame.
  const float yaw = SteerYaw(euler.y, turnDirection, dt, turnSpeed);
  t.SetEulerAngles({euler.x, yaw, euler.z});
  // Moves after the yaw is set, so this frame's step already follows the new facing.
  t.SetPosition(t.position() + t.forward() * (speed * dt));
  const platform::Vec3 local = t.localEulerAngles();
  // The lean aims at half the turn still to go: heading 90 at yaw 60 gives 15 degrees. Once the
  // yaw has snapped to the heading the aim is 0, which levels the vehicle.
  const float lean = platform::LerpAngle(local.z, (turnDirection - yaw) * 0.5f, dt * turnSpeed);
  t.SetLocalEulerAngles({local.x, local.y, lean});
}

void VeerPlayer::SetTurn(float direction) {
  turnDirection = direction;
  platform::GameObject* source = soundSource.get();
  if (!source || soundTurn.empty()) return;
  auto* audio = source->GetComponent<platform::AudioSource>();
  if (!audio) return;
  const int count = static_cast<int>(soundTurn.size());
  audio->PlayOneShot(soundTurn[static_cast<std::size_t>(platform::Random::Range(0, count))]);
}

void VeerPlayer::SetRestartposition(float direction) {
  turnDirection = direction;
  const platform::Vec3 back = direction < 45 ? platform::Vec3(-1, 0, 0) : platform::Vec3(0, 0, -1);
  transform().SetLocalPosition(transform().localPosition() + back);
}

void VeerPlayer::Die(int) {
  if (platform::GameObject* controller = gameController.get()) controller->SendMessage("GameOver", 2);
  if (deathEffect) engine().Instantiate(deathEffect, transform().position(), transform().rotation());
  gameObject().SetActive(false);
}

void VeerPlayer::Victory() {
  // Set before the clip checks, so the driving stops even without a clip name or an Animation
  // component.
  isVictorious = true;
  if (animationVictory.empty()) return;
  if (auto* clips = GetComponent<platform::Animation>()) clips->Play(animationVictory);
}

const platform::OperationTable* VeerPlayer::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(VeerPlayer, SetTurn),
      PLATFORM_OP(VeerPlayer, SetRestartposition),
      PLATFORM_OP(VeerPlayer, Die),
      PLATFORM_OP(VeerPlayer, Victory),
  };
  return &table;
}

}  // namespace GameVeer
