// The SDL capture device and the rate conversion of what it hears.
#include "platform/sdl/sdl_capture.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/sdl/sdl_audio_open.h"

namespace platform::sdl {

// The per-engine face of the capture device.
class SdlCaptureSource final : public CaptureSource {
 public:
  explicit SdlCaptureSource(SdlCapture& capture) : capture_(capture) {}
  std::span<const std::string> devices() const override { return capture_.devices(); }
  bool Open(std::string_view device, int rate) override {
    (void)device;
    (void)rate;
    capture_.Start();
    return true;
  }
  void Close() override { capture_.Stop(); }
  void Read(std::span<float> out, int rate) override { capture_.Read(out, rate); }
  void Skip(double seconds) override {
    (void)seconds;
    capture_.Drop();
  }

 private:
  SdlCapture& capture_;
};

namespace {

void Callback(void* self, Uint8* stream, int length) {
  static_cast<SdlCapture*>(self)->Receive(reinterpret_cast<const float*>(stream),
                                          static_cast<std::size_t>(length) / sizeof(float));
}

}  // namespace

SdlCapture::~SdlCapture() {
  if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlCapture::Open() {
  const int count = SDL_GetNumAudioDevices(1);
  if (count <= 0) {
    Log::Info("No microphone: there is no capture device");
    return false;
  }
  SDL_AudioSpec have{};
  device_ = OpenFloatAudio(true, 1, Callback, this, have);
  if (!device_) {
    Log::Warning(std::string("No microphone: the capture device did not open: ") + SDL_GetError());
    return false;
  }
  rate_ = have.freq;
  const char* name = SDL_GetAudioDeviceName(0, 1);
  names_.emplace_back(name && *name ? name : "Microphone");
  ring_ = std::make_unique<AudioRingBuffer>(static_cast<std::size_t>(rate_));  // a second
  // Enough for a slow engine frame and the sound thread's 10 ms bursts, so reads seldom run dry.
  prefill_ = static_cast<std::size_t>(rate_ / 12);      // 83 ms
  backlogLimit_ = static_cast<std::size_t>(rate_ / 4);  // 250 ms
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::unique_ptr<CaptureSource> SdlCapture::MakeSource() {
  if (!device_) return nullptr;
  return std::make_unique<SdlCaptureSource>(*this);
}

void SdlCapture::Receive(const float* samples, std::size_t count) {
  ring_->Write(std::span<const float>(samples, count));
}

void SdlCapture::Start() {
  Drop();
  recording_ = true;
  primed_ = false;
  previous_ = current_ = 0;
  phase_ = 1;
}

void SdlCapture::Stop() {
  recording_ = false;
}

void SdlCapture::Drop() {
  if (!ring_) return;
  ring_->Clear();
  blockSize_ = blockNext_ = 0;
}

bool SdlCapture::Next(float& sample) {
  if (blockNext_ == blockSize_) {
    blockSize_ = ring_->Read(std::span<float>(block_.data(), block_.size()));
    blockNext_ = 0;
    if (blockSize_ == 0) return false;
  }
  sample = block_[blockNext_++];
  return true;
}

void SdlCapture::Read(std::span<float> out, int rate) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (!ring_ || !recording_ || rate <= 0) return;
  const std::size_t waiting = ring_->available() + (blockSize_ - blockNext_);
  if (!primed_) {
    if (waiting < prefill_) return;
    primed_ = true;
  }
  // A backlog means the device runs ahead of the engine's clock: skip to stay near real time.
  if (waiting > backlogLimit_ + prefill_) {
    float discard = 0;
    for (std::size_t n = waiting - prefill_; n > 0 && Next(discard); --n) {
    }
  }
  const double step = static_cast<double>(rate_) / rate;
  for (float& sample : out) {
    while (phase_ >= 1) {
      float next = 0;
      if (!Next(next)) {
        // Ran dry: the rest of this read is silence, and the queue fills up again before the next one.
        primed_ = false;
        return;
      }
      previous_ = current_;
      current_ = next;
      phase_ -= 1;
    }
    sample = previous_ + (current_ - previous_) * static_cast<float>(phase_);
    phase_ += step;
  }
}

}  // namespace platform::sdl
