// The per-frame render of the engine's sound and the registry of enabled sources.
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace platform {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), mixer_(kDefaultRate), device_(std::make_unique<NullAudioDevice>(kDefaultRate)) {
  sources_.reserve(64);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>(kDefaultRate);
  mixer_.SetOutputRate(std::max(1, device_->sampleRate()));
  carry_ = 0;
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Render(int frames) {
  while (frames > 0) {
    const int n = std::min(frames, kBlockFrames);
    const std::span<float> block(block_.data(), static_cast<std::size_t>(2 * n));
    if (listenerPaused_) {
      std::fill(block.begin(), block.end(), 0.0f);
    } else {
      mixer_.Render(sources_, listenerVolume_, block);
    }
    device_->Push(block);
    frames -= n;
  }
}

void AudioSystem::OnEndOfFrame() {
  carry_ += static_cast<double>(engine_.time.unscaledDeltaTime) * mixer_.outputRate();
  const double frames = std::round(carry_);
  carry_ -= frames;
  Render(static_cast<int>(frames));
}

void AudioSystem::Register(AudioSource& source) {
  sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  auto it = std::find(sources_.begin(), sources_.end(), &source);
  if (it != sources_.end()) sources_.erase(it);
}

}  // namespace platform
