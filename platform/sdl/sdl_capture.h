// SdlCapture: the desktop's microphone. The default SDL capture device is opened once at start-up, so its
// sound runs on the same clock as the speaker's; SDL's thread queues mono samples in a ring buffer and each
// engine's capture source takes them at the rate the recording asks for (resampled linearly). While nothing
// records the samples are dropped, as a real room goes unheard. No device, or a refused one, leaves the list
// of devices empty: the game then simply does not listen.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_ring_buffer.h"
#include "platform/audio/capture_source.h"

namespace platform::sdl {

class SdlCapture {
 public:
  SdlCapture() = default;
  ~SdlCapture();
  SdlCapture(const SdlCapture&) = delete;
  SdlCapture& operator=(const SdlCapture&) = delete;

  // Opens the default capture device (the audio subsystem must be up); false (logged) when there is none.
  bool Open();
  bool isOpen() const { return device_ != 0; }
  int sampleRate() const { return rate_; }
  std::span<const std::string> devices() const { return names_; }

  // A capture source for one engine; it must not outlive this. nullptr when no device is open.
  std::unique_ptr<CaptureSource> MakeSource();

  // The sound thread's side.
  void Receive(const float* samples, std::size_t count);

  // The engine's side (through its capture source).
  void Start();
  void Stop();
  void Read(std::span<float> out, int rate);
  void Drop();

 private:
  bool Next(float& sample);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 48000;
  std::vector<std::string> names_;
  std::unique_ptr<AudioRingBuffer> ring_;
  bool recording_ = false;
  // Silence is given until this many samples wait (at the start and after running dry), so the sound
  // thread's bursts do not leave gaps in the middle of what is said.
  std::size_t prefill_ = 0;
  std::size_t backlogLimit_ = 0;
  bool primed_ = false;
  // Linear resampling: the two input samples around the read position and the position between them.
  float previous_ = 0, current_ = 0;
  double phase_ = 1;
  std::array<float, 512> block_{};
  std::size_t blockSize_ = 0, blockNext_ = 0;
};

}  // namespace platform::sdl
