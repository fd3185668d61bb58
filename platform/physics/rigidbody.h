// Rigidbody: puts its object under physics. Dynamic bodies fall, are pushed and move their Transform;
// kinematic bodies are moved by their Transform (or MovePosition) and push dynamic ones. The body's shape is
// the first enabled collider on the same object (a non-trigger one when there is a choice).
//
// The settings below are plain fields: the world applies changes at the start of the next fixed step.
#pragma once

#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/math/types.h"

namespace platform {

namespace detail {
struct PhysicsEntry;
}

// How AddForce turns its vector into a change of velocity over one fixed step h:
// Force Δv = F·h/m, Acceleration Δv = F·h, Impulse Δv = F/m, VelocityChange Δv = F.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class CollisionDetectionMode { Discrete, Continuous };

// Bits of Rigidbody::constraints (world axes).
struct RigidbodyConstraints {
  static constexpr int None = 0;
  static constexpr int FreezePositionX = 1 << 1;
  static constexpr int FreezePositionY = 1 << 2;
  static constexpr int FreezePositionZ = 1 << 3;
  static constexpr int FreezeRotationX = 1 << 4;
  static constexpr int FreezeRotationY = 1 << 5;
  static constexpr int FreezeRotationZ = 1 << 6;
  static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
  static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
  static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

class Rigidbody final : public Behaviour {
 public:
  // Kilograms; values below 1e-4 count as 1e-4.
  float mass = 1.0f;
  // Velocity lost per second, as a fraction (v *= 1 / (1 + drag·h) each step).
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  // Same as RigidbodyConstraints::FreezeRotation in `constraints`.
  bool freezeRotation = false;
  int constraints = RigidbodyConstraints::None;
  // Kinetic energy per kilogram under which a body may fall asleep; 0 keeps it awake.
  float sleepThreshold = 0.005f;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

  // World velocity. A kinematic body reports the velocity last set on it; switched to dynamic, it starts with
  // that velocity (zero when none was set).
  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  // Radians per second, world axes.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 radiansPerSecond);

  // Applied in the next fixed step; kinematic bodies ignore forces.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  // Moves the body to `position` in the next fixed step: a kinematic body travels there (pushing what is in
  // the way), a dynamic one is placed there.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  // The body's pose as the physics world holds it.
  Vec3 position() const;
  Quat rotation() const;

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  int EffectiveConstraints() const;

  detail::PhysicsEntry* entry_ = nullptr;
  // Kept while the body is out of the world, and the velocity given to a kinematic body.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  Vec3 kinematicVelocity_{0, 0, 0};
  // Velocity changes waiting for the next step: applied whole, and per second of the step.
  Vec3 pendingDeltaV_{0, 0, 0};
  Vec3 pendingAcceleration_{0, 0, 0};
  Vec3 movePosition_{0, 0, 0};
  Quat moveRotation_{1, 0, 0, 0};
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
};

}  // namespace platform
