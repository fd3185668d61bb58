// SdlAudioOutput: the desktop's speaker. One SDL playback device for the whole run, fed through a ring buffer
// by the engine's mixer on the main thread and drained by SDL's sound thread. The engine pushes a frame's
// sound at a time, so the queue holds about one engine frame plus a small margin, and the device buffer is
// 10 ms: at 30 frames a second a sound is heard some 30-55 ms after its frame. After running dry the
// device waits for one frame's push and the margin before it plays again; a queue grown past three frames
// (the device's clock running slow) is trimmed back.
#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_ring_buffer.h"

namespace platform::sdl {

class SdlAudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default playback device (the audio subsystem must be up); false (logged) when there is none.
  bool Open();
  bool isOpen() const { return device_ != 0; }
  int sampleRate() const { return rate_; }

  // An AudioDevice for one engine that plays through this output; it must not outlive the output. nullptr
  // when the output is not open (the engine then keeps its null device).
  std::unique_ptr<AudioDevice> MakeDevice();

  // Stereo frames waiting in the queue, and how often the sound thread found it empty.
  std::size_t queuedFrames() const { return ring_ ? ring_->available() / 2 : 0; }
  std::uint64_t underruns() const { return underruns_.load(std::memory_order_relaxed); }

  // After each engine frame: the sound pushed since the last call was one frame's.
  void EndFrame();

  // The sound thread's side: fills `out` (interleaved stereo) from the queue.
  void Fill(float* out, std::size_t floats);

 private:
  void Push(std::span<const float> stereo);
  friend class OutputDevice;

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 48000;
  std::unique_ptr<AudioRingBuffer> ring_;
  // Floats: the margin kept over one push, and the size of the last push (written by the main thread).
  std::size_t margin_ = 0;
  std::atomic<std::size_t> lastPush_{0};
  std::size_t pushed_ = 0;
  bool starved_ = true;
  std::array<float, 2048> scratch_{};
  std::atomic<std::uint64_t> underruns_{0};
};

}  // namespace platform::sdl
