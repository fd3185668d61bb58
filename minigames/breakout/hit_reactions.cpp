// The brick breaker's hit reactions.
#include "minigames/breakout/hit_reactions.h"

#include "minigames/breakout/breakout_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/reset_registry.h"
#include "platform/render/particle_system.h"

// Each reaction is a collision callback on the struck object, and they meet only in shared state.
// The coin goes to the running game, the particle burst clears the touch chain in the game's
// statics, and the pitched sound steps one static pitch that a reset hook returns to 1.
float PlayPitchedSoundOnHit::pitch = 1.0f;

namespace {
const platform::ResetHook resetPitch([] { PlayPitchedSoundOnHit::pitch = 1.0f; });
}  // namespace

void DropPowerUpOnHit::OnCollisionEnter(const platform::Collision&) {
  if (BreakoutGame* manager = BreakoutGame::instance.get()) manager->SetCoin(1);
  if (effect_obj) engine().Instantiate(effect_obj, transform().position(), platform::Quat(1, 0, 0, 0));
}

void EmitParticlesOnHit::OnCollisionEnter(const platform::Collision&) {
  if (auto* particles = GetComponent<platform::ParticleSystem>()) particles->Emit(NumberOfParticles);
  BreakoutGame::touch_count = 0;
  BreakoutGame::is_touched = false;
}

void PlaySoundOnHit::OnCollisionEnter(const platform::Collision&) {
  auto* source = GetComponent<platform::AudioSource>();
  if (!source || !Sound) return;
  source->pitch = engine().time.timeScale;
  source->PlayOneShot(Sound);
}

void PlayPitchedSoundOnHit::OnCollisionEnter(const platform::Collision&) {
  pitch += PitchStep;
  // The pitch steps before it plays, so the first hit sounds at 1.05, and the step that passes
  // MaxPitch plays at 1.
  if (pitch > MaxPitch) pitch = 1.0f;
  auto* source = GetComponent<platform::AudioSource>();
  if (!source || !Sound) return;
  source->pitch = pitch;
  source->PlayOneShot(Sound, 1);
}
