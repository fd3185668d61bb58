// AudioDevice: where the engine's sound goes. Headless devices take each frame's rendered stereo block, in
// step with the frames, so tests hear exactly what the frames played. A device with a sound thread of its
// own (the desktop's speaker) mixes there instead: it hands the engine a voice mixer to describe the frame's
// sound to, and the engine pushes nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class VoiceMixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Frames per second the device plays; the mixer renders at this rate.
  virtual int sampleRate() const = 0;
  // Takes the next stretch of output: interleaved stereo floats in [-1, 1], two per frame. Called on the main
  // thread, one or more times per engine frame; must not block.
  virtual void Push(std::span<const float> stereo) = 0;
  // The mixer on the device's own sound thread, or nullptr for a device that takes pushed blocks.
  virtual VoiceMixer* voiceMixer() { return nullptr; }
  // With a voice mixer: the frame's commands are all sent; hands them to the sound thread.
  virtual void Publish() {}
};

// The headless default: discards the output but counts it.
class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 44100) : rate_(sampleRate) {}
  int sampleRate() const override { return rate_; }
  void Push(std::span<const float> stereo) override {
    frames_ += static_cast<std::int64_t>(stereo.size() / 2);
  }
  std::int64_t framesPushed() const { return frames_; }

 private:
  int rate_;
  std::int64_t frames_ = 0;
};

// Keeps everything pushed, for tests that inspect the rendered sound.
class MemoryAudioDevice final : public AudioDevice {
 public:
  explicit MemoryAudioDevice(int sampleRate = 44100) : rate_(sampleRate) {}
  int sampleRate() const override { return rate_; }
  void Push(std::span<const float> stereo) override {
    samples.insert(samples.end(), stereo.begin(), stereo.end());
  }
  std::size_t frames() const { return samples.size() / 2; }

  // Interleaved stereo, oldest first.
  std::vector<float> samples;

 private:
  int rate_;
};

}  // namespace platform
