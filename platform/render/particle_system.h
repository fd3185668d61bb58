// ParticleSystem: emits short-lived particles (drawn as camera-facing squares) from its object's position,
// in a cone around the object's +Z. Simulated in world space in scaled time by the render world.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/renderer.h"

namespace platform {

struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color = Color::White();
};

class ParticleSystem : public Renderer {
 public:
  // Seconds of one emission cycle; a non-looping system stops emitting after one.
  float duration = 5;
  bool loop = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::White();
  // Times the world's gravity (9.81 down).
  float gravityModifier = 0;
  // Particles a second while emitting.
  float emissionRate = 10;
  // Plays when the object becomes active.
  bool playOnAwake = true;
  // Emission beyond this many alive particles is dropped.
  int maxParticles = 1000;
  // Half-angle of the emission cone, in degrees.
  float shapeAngle = 25;
  // 0: seeded from the object, so runs repeat.
  std::uint32_t randomSeed = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Starts a cycle (or resumes a paused system); does nothing while already playing.
  void Play();
  // Stops emitting; live particles run out their lifetimes unless `clear`.
  void Stop(bool clear = false);
  // Freezes the particles and the cycle where they are.
  void Pause();
  void Clear();
  // Emits `count` particles now, whether playing or not.
  void Emit(int count);
  // Advances by `deltaTime` seconds; the render world calls it once a frame while the object is active.
  void Simulate(float deltaTime);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  std::span<const Particle> particles() const { return particles_; }

  RendererKind kind() const override { return RendererKind::Particles; }
  Bounds bounds() const override;
  Color drawColor() const override { return startColor; }
  bool transparent() const override { return true; }

 private:
  friend class RenderWorld;
  float NextRandom();

  std::vector<Particle> particles_;
  float time_ = 0;
  float emitCarry_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  std::uint32_t random_ = 0;
  // Index in the render world's particle list, -1 when not registered.
  int particleSlot_ = -1;
};

}  // namespace platform
