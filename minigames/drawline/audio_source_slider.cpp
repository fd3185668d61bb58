// The slider's starting value.
#include "minigames/drawline/audio_source_slider.h"

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/ui_progress_bar.h"

namespace GameDrawLine {

// Finds the audio holder by name and copies one source's volume to the slider on the same object.
// This happens once, at the start; later volume changes are not followed.
void AudioSourceSlider::Start() {
  platform::GameObject* holder = engine().Find(audioSourceHolderName);
  if (!holder) {
    platform::Log::Error("AudioSources holder is not found");
    return;
  }
  std::vector<platform::AudioSource*> sources;
  holder->GetComponents<platform::AudioSource>(sources);
  auto* slider = GetComponent<platform::UIProgressBar>();
  // An index outside the holder's sources leaves the slider as it was.
  if (slider && audioSourceIndex >= 0 && audioSourceIndex < static_cast<int>(sources.size())) {
    slider->SetValue(sources[static_cast<std::size_t>(audioSourceIndex)]->volume);
  }
}

}  // namespace GameDrawLine
