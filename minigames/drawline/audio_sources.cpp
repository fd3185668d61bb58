// One audio holder for the whole process.
#include "minigames/drawline/audio_sources.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/reset_registry.h"

namespace GameDrawLine {

// Keeps a single audio holder across scene loads. The first to wake registers itself and is kept;
// the static reference tells later ones to go.
platform::Ref<AudioSources> AudioSources::audioSourcesInstance;

namespace {
const platform::ResetHook kReset([] { AudioSources::audioSourcesInstance.reset(); });
}

void AudioSources::Awake() {
  if (!audioSourcesInstance) {
    audioSourcesInstance = this;
    engine().DontDestroyOnLoad(gameObject());
  } else {
    // Removes the newcomer's whole object, so its sources do not double the kept ones.
    engine().Destroy(gameObject());
  }
}

}  // namespace GameDrawLine
