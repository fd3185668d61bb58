// The WAV-file microphone.
#include "app/mic_file_source.h"

namespace app {

// Hands recording to a simulated room and plays the clip there on the first Open only, so
// reopening does not restart it.
MicFileSource::MicFileSource(std::shared_ptr<const platform::AudioClip> clip, std::string deviceName)
    : room_(std::move(deviceName)), clip_(std::move(clip)) {}

bool MicFileSource::Open(std::string_view device, int rate) {
  if (!started_) {
    started_ = true;
    room_.Play(clip_);
  }
  return room_.Open(device, rate);
}

}  // namespace app
