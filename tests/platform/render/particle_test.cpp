// Particle emission, lifetimes, continuous play, stopping and pausing.
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Steps one particle system through simulated time and compares its live count with what rate and
// lifetime predict. Make builds an effect with a lifetime of 1 second and 10 particles a second,
// so the counts can be worked out by hand. Each test calls Make first, because ps is null until
// then.
class ParticleTest : public ::testing::Test {
 protected:
  ParticleSystem& Make(bool playOnAwake) {
    // The fields are written while this scope is open, so that playOnAwake has the wanted value by
    // the time the component wakes.
    Engine::ConstructionScope scope(h.engine());
    ps = h.engine().CreateGameObject("Effect").AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->startLifetime = 1;
    ps->emissionRate = 10;
    return *ps;
  }
  Harness h;
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleTest, EmittedParticlesLiveForTheirLifetimeAndMove) {
  Make(false);
  ps->startSpeed = 2;
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_FALSE(ps->isPlaying()) << "Emit alone does not start emission";
  h.StepSeconds(0.5);
  EXPECT_EQ(ps->particleCount(), 5);
  // Speed 2 for 0.5 seconds is a distance of 1 from the origin, where the effect stands.
  for (const Particle& p : ps->particles()) EXPECT_NEAR(glm::length(p.position), 1.0f, 0.05f);
  h.StepSeconds(0.55);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PlayEmitsAtTheRateUntilStopped) {
  Make(true);
  EXPECT_TRUE(ps->isPlaying()) << "play on awake";
  h.StepSeconds(0.5);
  EXPECT_NEAR(ps->particleCount(), 5, 1);
  h.StepSeconds(2);
  EXPECT_NEAR(ps->particleCount(), 10, 1) << "a steady state of rate x lifetime";

  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0) << "live particles run out";
  // A particle born just before Stop lives 1 second more; the extra 0.05 absorbs frame rounding.
  h.StepSeconds(1.05);
  EXPECT_EQ(ps->particleCount(), 0);
  h.StepSeconds(1);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ANonLoopingSystemStopsAfterItsDurationAndPauseFreezesIt) {
  Make(false);
  ps->loop = false;
  ps->duration = 0.5f;
  ps->Play();
  h.StepSeconds(0.2);
  ps->Pause();
  const int paused = ps->particleCount();
  h.StepSeconds(2);
  EXPECT_EQ(ps->particleCount(), paused);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  h.StepSeconds(0.4);
  // Play time is now 0.2 + 0.4 = 0.6 seconds, but emission ended at 0.5, so 5 particles and not 6.
  // Had the paused 2 seconds counted, they would have expired.
  EXPECT_NEAR(ps->particleCount(), 5, 1);
  h.StepSeconds(1.1);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, DeactivatingTheObjectClearsItAndTimeScaleZeroHoldsIt) {
  Make(true);
  h.StepSeconds(0.5);
  h.engine().time.timeScale = 0;
  const int held = ps->particleCount();
  h.Step(10);
  EXPECT_EQ(ps->particleCount(), held);
  ps->gameObject().SetActive(false);
  // Deactivating clears the particles at once, without a step, unlike Stop, which lets them run
  // out.
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
}  // namespace platform
