// The brick breaker's small scene components.
#include "minigames/breakout/breakout_scene_behaviours.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"

// Each component works only on its own object and at fixed moments: one paint in Awake, a music
// start or a timed removal in Start, and a pitch update every frame.
void RandomColor::Awake() {
  if (auto* renderer = GetComponent<platform::Renderer>()) {
    renderer->material().SetColor(
        platform::Color(platform::Random::value(), platform::Random::value(), platform::Random::value(), 1));
  }
}

void PlayMusic::Start() {
  auto* source = GetComponent<platform::AudioSource>();
  if (!source || !BackgroundMusic) return;
  source->clip = BackgroundMusic;
  source->loop = true;
  source->Play();
}

// A stopped clock gives pitch 0, so the music halts under the exit question and slows with slow
// motion.
void PlayMusic::Update() {
  if (auto* source = GetComponent<platform::AudioSource>()) source->pitch = engine().time.timeScale;
}

void DestroyAfterTime::Start() {
  engine().Destroy(gameObject(), time);
}

void DestroyEffectAfterTime::Start() {
  engine().Destroy(gameObject(), life_time);
}
