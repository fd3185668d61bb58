// SimulatedCaptureSource: a scripted room for the microphone. Tests push samples, set a signal as a function
// of time, or play a WAV file into it; the sound runs on the engine clock from the moment it is set, and what
// plays while nothing records is missed, as with a real microphone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/capture_source.h"

namespace platform {

class SimulatedCaptureSource final : public CaptureSource {
 public:
  explicit SimulatedCaptureSource(std::string deviceName = "Simulated microphone");

  std::span<const std::string> devices() const override { return {&deviceName_, 1}; }
  void Read(std::span<float> out, int rate) override;
  void Skip(double seconds) override;

  // Samples heard next, one per recorded sample whatever the rate, on top of the feed. They wait for a
  // recording to take them.
  void Push(std::span<const float> samples);
  std::size_t pendingSamples() const { return queue_.size() - queueHead_; }
  // From now on the room sounds like `clip` (mixed down to mono, resampled linearly to the recording rate),
  // then falls silent at its end.
  void Play(std::shared_ptr<const AudioClip> clip);
  // Play with a WAV file; false (logged) when it cannot be read, and the room then falls silent.
  bool PlayWav(const std::filesystem::path& path);
  // From now on the room sounds like signal(t), t in seconds since this call.
  void SetSignal(std::function<float(double)> signal);
  // Ends the feed and drops the pushed samples.
  void Silence();

  // True while a played clip still has sound to come.
  bool playing() const;
  // Seconds since the feed was set.
  double feedTime() const;

 private:
  // Where the feed is: `base_` seconds plus `count_` samples at `rate_`, kept apart so that reading at the
  // clip's rate, or at an exact fraction of it, hits the clip's own samples.
  void Rebase(int rate);
  float ClipAt(double frame) const;

  std::string deviceName_;
  std::vector<float> queue_;
  std::size_t queueHead_ = 0;
  std::vector<float> mono_;
  int clipRate_ = 0;
  std::function<float(double)> signal_;
  double base_ = 0;
  std::int64_t count_ = 0;
  int rate_ = 0;
};

}  // namespace platform
