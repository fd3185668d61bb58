// The per-frame render of the engine's sound and the registry of enabled sources.
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/voice_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

// Starts on a NullAudioDevice, so `device_` is set from the beginning and Render can push without
// checking it.
AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), mixer_(kDefaultRate), device_(std::make_unique<NullAudioDevice>(kDefaultRate)) {
  sources_.reserve(64);
  // Rounded down, so that no block reaches past the mixer's last voice.
  constexpr int kBlocks = VoiceMixer::kMaxVoices / AudioSource::kVoices;
  freeVoiceBlocks_.reserve(kBlocks);
  // Handed out from the back: lowest first.
  for (int block = kBlocks - 1; block >= 0; --block) freeVoiceBlocks_.push_back(block);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>(kDefaultRate);
  // SyncVoices divides by this rate, hence the floor of 1.
  mixer_.SetOutputRate(std::max(1, device_->sampleRate()));
  // The carried fraction was counted in frames of the old rate.
  carry_ = 0;
  // The pointer comes from the device, so it has to be fetched again whenever `device_` is
  // replaced.
  voices_ = device_->voiceMixer();
  // A new mixer has heard of nothing: everything that plays starts on it afresh.
  for (AudioSource* source : sources_) source->sent_.fill(AudioSource::SentVoice{});
}

void AudioSystem::SetGroupVolume(AudioGroup group, float volume) {
  groupVolume_[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

AudioGains AudioSystem::gains() const {
  AudioGains g;
  for (std::size_t i = 0; i < g.group.size(); ++i)
    g.group[i] = muted_ ? 0.0f : listenerVolume_ * groupVolume_[i];
  g.paused = listenerPaused_;
  return g;
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Render(int frames) {
  const AudioGains g = gains();
  if (voices_) {
    // Must come before Advance: commands then carry the positions the frame starts from, and a
    // clip short enough to end within this frame is still started before Advance clears it.
    for (AudioSource* source : sources_) source->SyncVoices(*voices_, mixer_.outputRate(), g);
    Advance(frames);
    device_->Publish();
    return;
  }
  while (frames > 0) {
    // 1200 frames go out as blocks of 512, 512 and 176, each with two floats per frame.
    const int n = std::min(frames, kBlockFrames);
    const std::span<float> block(block_.data(), static_cast<std::size_t>(2 * n));
    if (listenerPaused_) {
      // Silence is still pushed, so the device receives as many frames as it would unpaused, while
      // the sources keep their positions.
      std::fill(block.begin(), block.end(), 0.0f);
    } else {
      mixer_.Render(sources_, g, block);
    }
    device_->Push(block);
    frames -= n;
  }
}

void AudioSystem::Advance(int frames) {
  if (listenerPaused_) return;
  // Silent gains take the mixer's fast path, which only moves the positions.
  const AudioGains silent{.group = {0, 0, 0}};
  while (frames > 0) {
    const int n = std::min(frames, kBlockFrames);
    mixer_.Render(sources_, silent, std::span<float>(block_.data(), static_cast<std::size_t>(2 * n)));
    frames -= n;
  }
}

void AudioSystem::OnEndOfFrame() {
  carry_ += static_cast<double>(engine_.time.unscaledDeltaTime) * mixer_.outputRate();
  // Rounds to nearest, so the carry can be negative: a delta worth 551.25 frames renders 551 and
  // carries 0.25; the next one makes 551.5, renders 552 and carries -0.5.
  const double frames = std::round(carry_);
  carry_ -= frames;
  Render(static_cast<int>(frames));
}

void AudioSystem::Register(AudioSource& source) {
  sources_.push_back(&source);
  // The source stays in `sources_`, so it still advances and is rendered for devices that take
  // blocks. Its block stays -1, which makes SyncVoices skip it until it registers again.
  if (freeVoiceBlocks_.empty()) {
    Log::Warning("Too many audio sources at once: the newest is not heard on the speaker");
    return;
  }
  source.voiceBlock_ = freeVoiceBlocks_.back();
  freeVoiceBlocks_.pop_back();
}

void AudioSystem::Unregister(AudioSource& source) {
  auto it = std::find(sources_.begin(), sources_.end(), &source);
  if (it != sources_.end()) sources_.erase(it);
  // Has to run while `sent_` and `voiceBlock_` are intact: one tells which voices sound, the other
  // their numbers. Only then may the block go back to the free list for another source.
  if (voices_) source.StopVoices(*voices_);
  source.sent_.fill(AudioSource::SentVoice{});
  if (source.voiceBlock_ >= 0) freeVoiceBlocks_.push_back(source.voiceBlock_);
  source.voiceBlock_ = -1;
}

}  // namespace platform
