// Emission and simulation of ParticleSystem.
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/math/scalar.h"

namespace platform {
namespace {
// Ages, moves and removes the live particles on each Simulate call, then turns the elapsed time
// into whole new ones through Emit, which takes its directions from NextRandom. Play, Pause and
// Stop mainly set the flags that Simulate reads, so a stopped system goes on moving its remaining
// particles until they expire. Emission follows the movement loop, so new particles stay at the
// origin with age 0 until the next call.
constexpr float kGravity = 9.81f;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake && isStopped()) Play();
}

void ParticleSystem::OnDisable() {
  // Deactivating the object ends the effect; merely disabling the renderer only hides it.
  if (!gameObject().activeInHierarchy()) Stop(true);
}

void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  time_ = 0;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  // Ignored when there is nothing to freeze, so that a later Play starts a cycle instead of merely
  // resuming.
  if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

float ParticleSystem::NextRandom() {
  // Zero marks an unseeded stream and is also the one state xorshift cannot leave, hence the | 1u
  // on the derived seed. Once the stream has started, changing randomSeed has no effect.
  if (random_ == 0) {
    random_ = randomSeed != 0 ? randomSeed : (static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u) | 1u;
  }
  // xorshift32: the effect's own stream, so particles never disturb the game's seeded randomness.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
  return static_cast<float>(random_ >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
  const std::size_t capacity = static_cast<std::size_t>(std::max(0, maxParticles));
  if (particles_.capacity() < capacity) particles_.reserve(capacity);
  const Vec3 origin = transform().position();
  const Quat rotation = transform().rotation();
  const float cosMax = std::cos(Clamp(shapeAngle, 0.0f, 180.0f) * kDeg2Rad);
  for (int i = 0; i < count && particles_.size() < capacity; ++i) {
    // Uniform over the cone's cap: cos(theta) uniform in [cos(angle), 1].
    const float cosTheta = 1.0f - NextRandom() * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = NextRandom() * 2.0f * kPi;
    const Vec3 direction = rotation * Vec3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    Particle p;
    p.position = origin;
    p.velocity = direction * startSpeed;
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  if (paused_ || deltaTime <= 0) return;
  const Vec3 gravity(0, -kGravity * gravityModifier, 0);
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += deltaTime;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is still aged in this
      // step. Particle order is not kept.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    ++i;
  }
  if (emitting_) {
    float step = deltaTime;
    // A one-shot counts only the time left in its cycle: with duration 5 and time_ 4.9, a step of
    // 0.5 emits for about 0.1 seconds.
    if (!loop) step = std::min(step, std::max(0.0f, duration - time_));
    emitCarry_ += std::max(0.0f, emissionRate) * step;
    const int count = static_cast<int>(emitCarry_);
    // Keeps the fraction for later steps: at 10 a second and steps of 0.016, the seventh step
    // reaches 1.12, emits one and carries 0.12.
    emitCarry_ -= static_cast<float>(count);
    Emit(count);
    time_ += deltaTime;
    if (duration > 0 && time_ >= duration) {
      if (loop) {
        time_ = std::fmod(time_, duration);
      } else {
        emitting_ = false;
      }
    }
  }
  // A finished cycle ends play once its last particle has gone.
  if (playing_ && !emitting_ && particles_.empty()) {
    playing_ = false;
    time_ = 0;
  }
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Bounds(transform().position(), Vec3(0));
  Vec3 min = particles_[0].position, max = min;
  float size = 0;
  for (const Particle& p : particles_) {
    min = glm::min(min, p.position);
    max = glm::max(max, p.position);
    size = std::max(size, p.size);
  }
  return Bounds::FromMinMax(min - Vec3(size * 0.5f), max + Vec3(size * 0.5f));
}

}  // namespace platform
