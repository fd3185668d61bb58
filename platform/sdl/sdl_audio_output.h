// SdlAudioOutput: the desktop's speaker. One SDL playback device for the whole run, with 10 ms buffers that
// SDL's sound thread fills from a voice mixer: the engine's frame says what starts, changes and stops, and
// the sound thread mixes it at its next buffer. A sound is heard within about two buffers (20 ms) of the
// frame that played it, and the sound goes on without gaps when frames come late or slowly (a minimised
// window).
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/audio/voice_mixer.h"

namespace platform::sdl {

// How long the frames' sounds took to be heard: from the frame's hand-over to the end of the device buffer
// they start in.
struct SoundDelay {
  std::uint64_t count = 0;
  double meanMs = 0;
  double maxMs = 0;
};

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

  SoundDelay delay() const;

  // The sound thread's side: fills `out` (interleaved stereo) from the voices.
  void Fill(float* out, std::size_t floats);

 private:
  friend class OutputDevice;
  void Publish();

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 48000;
  // Nanoseconds of one device buffer.
  std::int64_t bufferNs_ = 0;
  std::unique_ptr<VoiceMixer> voices_;
  std::atomic<std::uint64_t> delays_{0};
  std::atomic<std::int64_t> delaySumNs_{0};
  std::atomic<std::int64_t> delayMaxNs_{0};
};

}  // namespace platform::sdl
