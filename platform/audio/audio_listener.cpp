// The listener's global settings, forwarded to the current engine's audio system.
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Looks the audio system up afresh on each call, so the functions below hold no pointer that could
// outlast an engine. Without an engine it logs an error naming the caller through `what` and
// returns nullptr, which each caller has to check.
AudioSystem* CurrentAudio(const char* what) {
  if (Engine* engine = Engine::Current()) return &engine->System<AudioSystem>();
  Log::Error(std::string("AudioListener.") + what + ": no engine is running");
  return nullptr;
}

}  // namespace

float AudioListener::volume() {
  AudioSystem* audio = CurrentAudio("volume");
  // Without an engine this reads 1, the same value a new audio system starts with.
  return audio ? audio->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* audio = CurrentAudio("SetVolume")) audio->SetListenerVolume(volume);
}

bool AudioListener::pause() {
  AudioSystem* audio = CurrentAudio("pause");
  return audio ? audio->listenerPaused() : false;
}

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* audio = CurrentAudio("SetPause")) audio->SetListenerPaused(paused);
}

}  // namespace platform
