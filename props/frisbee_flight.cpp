// The frisbee body.
#include "props/frisbee_flight.h"

#include "platform/anim/animator.h"
#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace {
// Throws the frisbee with an impulse and a later sideways push, then freezes it when it touches
// the "MoveLand" layer. IsMove marks a throw in flight, so ShowWithGravity, which leaves it unset,
// lets a dropped frisbee fall and settle under physics.
constexpr float kPushDelay = 0.5f;
}

void FrisbeeFlight::StartMove() {
  IsMove = true;
  if (platform::Animator* spin = FrisBeeAni.get()) spin->SetEnabled(true);
  transform().SetLocalPosition(FrisBeePos);
  transform().SetLocalRotation({1, 0, 0, 0});
  platform::Rigidbody* body = FrisBeeRigid.get();
  if (!body) return;
  body->isKinematic = false;
  body->freezeRotation = true;
  // The strength varies by throw: with force at 2 the impulse along z lies between 12 and 14.
  FrisBeeForce.z = platform::Random::Range(6.0f, 7.0f) * force;
  body->AddForce(FrisBeeForce, platform::ForceMode::Impulse);
  Invoke("AddForce2", kPushDelay);
}

void FrisbeeFlight::AddForce2() {
  FrisBeeForce2.x = platform::Random::Range(-1.0f, 1.0f);
  if (platform::Rigidbody* body = FrisBeeRigid.get())
    body->AddForce(FrisBeeForce2, platform::ForceMode::Acceleration);
}

void FrisbeeFlight::OnCollisionEnter(const platform::Collision& collision) {
  // Once landed, IsMove is false and further contacts are ignored.
  if (!IsMove || collision.gameObject().layer != platform::Layers::NameToLayer("MoveLand")) return;
  if (platform::Rigidbody* body = FrisBeeRigid.get()) {
    body->SetVelocity({0, 0, 0});
    body->isKinematic = true;
  }
  if (platform::Animator* spin = FrisBeeAni.get()) spin->SetEnabled(false);
  IsMove = false;
}

void FrisbeeFlight::ShowWithGravity(platform::Transform& PosSet) {
  transform().SetPosition(PosSet.position());
  transform().SetRotation(PosSet.rotation());
  if (platform::Rigidbody* body = FrisBeeRigid.get()) {
    // Rotation was locked for the flight; releasing it lets the dropped frisbee tumble.
    body->freezeRotation = false;
    body->isKinematic = false;
  }
}

void FrisbeeFlight::OnDisable() {
  IsMove = false;
  // A push still waiting when the frisbee is hidden would otherwise reach it later, perhaps during
  // the next throw.
  CancelInvoke("AddForce2");
}

const platform::OperationTable* FrisbeeFlight::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(FrisbeeFlight, StartMove),
      PLATFORM_OP(FrisbeeFlight, AddForce2),
  };
  return &table;
}
