// The SDL playback device and its voice mixer.
#include "platform/sdl/sdl_audio_output.h"

#include <chrono>
#include <string>

#include "platform/core/log.h"
#include "platform/sdl/sdl_audio_open.h"

namespace platform::sdl {

// The per-engine face of the output.
class OutputDevice final : public AudioDevice {
 public:
  explicit OutputDevice(SdlAudioOutput& output) : output_(output) {}
  int sampleRate() const override { return output_.sampleRate(); }
  // Not called: the engine describes its sound to the voice mixer instead.
  void Push(std::span<const float>) override {}
  VoiceMixer* voiceMixer() override { return output_.voices_.get(); }
  void Publish() override { output_.Publish(); }

 private:
  SdlAudioOutput& output_;
};

namespace {

void Callback(void* self, Uint8* stream, int length) {
  static_cast<SdlAudioOutput*>(self)->Fill(reinterpret_cast<float*>(stream),
                                           static_cast<std::size_t>(length) / sizeof(float));
}

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
  // Closing waits for the sound thread, which uses the voices.
  if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlAudioOutput::Open() {
  SDL_AudioSpec have{};
  device_ = OpenFloatAudio(false, 2, Callback, this, have);
  if (!device_) {
    Log::Warning(std::string("No sound: the playback device did not open: ") + SDL_GetError());
    return false;
  }
  rate_ = have.freq;
  bufferNs_ = static_cast<std::int64_t>(have.samples) * 1'000'000'000 / rate_;
  // The device opens paused: the sound thread asks for nothing before the voices exist.
  voices_ = std::make_unique<VoiceMixer>(rate_);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::unique_ptr<AudioDevice> SdlAudioOutput::MakeDevice() {
  if (!device_) return nullptr;
  return std::make_unique<OutputDevice>(*this);
}

void SdlAudioOutput::Publish() {
  voices_->Publish(NowNs());
}

void SdlAudioOutput::Fill(float* out, std::size_t floats) {
  const std::int64_t handedOver = voices_->Render(std::span<float>(out, floats));
  if (handedOver == 0) return;
  // The buffer is heard once the one playing now is done: at most a buffer from now.
  const std::int64_t delay = NowNs() - handedOver + bufferNs_;
  delays_.fetch_add(1, std::memory_order_relaxed);
  delaySumNs_.fetch_add(delay, std::memory_order_relaxed);
  if (delay > delayMaxNs_.load(std::memory_order_relaxed))
    delayMaxNs_.store(delay, std::memory_order_relaxed);
}

SoundDelay SdlAudioOutput::delay() const {
  SoundDelay d;
  d.count = delays_.load(std::memory_order_relaxed);
  if (d.count == 0) return d;
  d.meanMs =
      static_cast<double>(delaySumNs_.load(std::memory_order_relaxed)) / 1e6 / static_cast<double>(d.count);
  d.maxMs = static_cast<double>(delayMaxNs_.load(std::memory_order_relaxed)) / 1e6;
  return d;
}

}  // namespace platform::sdl
