// The SDL playback device and its queue.
#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/sdl/sdl_audio_open.h"

namespace platform::sdl {

// The per-engine face of the output.
class OutputDevice final : public AudioDevice {
 public:
  explicit OutputDevice(SdlAudioOutput& output) : output_(output) {}
  int sampleRate() const override { return output_.sampleRate(); }
  void Push(std::span<const float> stereo) override { output_.Push(stereo); }

 private:
  SdlAudioOutput& output_;
};

namespace {

void Callback(void* self, Uint8* stream, int length) {
  static_cast<SdlAudioOutput*>(self)->Fill(reinterpret_cast<float*>(stream),
                                           static_cast<std::size_t>(length) / sizeof(float));
}

std::size_t StereoFloats(int rate, double seconds) {
  return static_cast<std::size_t>(rate * seconds) * 2;
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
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
  ring_ = std::make_unique<AudioRingBuffer>(StereoFloats(rate_, 0.5));
  margin_ = StereoFloats(rate_, 0.01);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::unique_ptr<AudioDevice> SdlAudioOutput::MakeDevice() {
  if (!device_) return nullptr;
  return std::make_unique<OutputDevice>(*this);
}

void SdlAudioOutput::Push(std::span<const float> stereo) {
  if (!ring_) return;
  ring_->Write(stereo);
  // The mixer pushes a frame in blocks; what counts is the whole frame, so the blocks of one frame add up
  // until the sound thread has taken some.
  pushed_ += stereo.size();
}

void SdlAudioOutput::EndFrame() {
  lastPush_.store(pushed_, std::memory_order_relaxed);
  pushed_ = 0;
}

void SdlAudioOutput::Fill(float* out, std::size_t floats) {
  std::size_t available = ring_->available();
  const std::size_t frame = lastPush_.load(std::memory_order_relaxed);
  if (starved_ && available < frame + margin_ + floats) {
    std::memset(out, 0, floats * sizeof(float));
    return;
  }
  starved_ = false;
  // A queue that has grown (the device runs a little slow) is trimmed, so the delay stays short.
  const std::size_t target = frame + margin_ + floats;
  if (frame > 0 && available > 3 * frame + margin_ + floats) {
    while (available > target) {
      const std::size_t drop = std::min(available - target, scratch_.size());
      ring_->Read(std::span<float>(scratch_.data(), drop));
      available -= drop;
    }
  }
  const std::size_t got = ring_->Read(std::span<float>(out, floats));
  if (got < floats) {
    std::memset(out + got, 0, (floats - got) * sizeof(float));
    starved_ = true;
    underruns_.fetch_add(1, std::memory_order_relaxed);
  }
}

}  // namespace platform::sdl
