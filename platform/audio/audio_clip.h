// AudioClip: a block of float samples (interleaved by channel) at a sample rate, shared between the sources
// that play it and the microphone that fills it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // A silent clip of `lengthSamples` frames; nullptr (and a logged error) when a size is not positive or the
  // clip would have other than 1 or 2 channels.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // The clip `make` returns, made on the clip maker's thread so the caller need not wait for it; the first
  // read of its length or samples before then makes it at once (or waits for the worker to finish it).
  static std::shared_ptr<AudioClip> MadeLater(std::string name,
                                              std::function<std::shared_ptr<AudioClip>()> make);

  std::string name;

  // Sample rate in frames per second.
  int frequency() const {
    Settle();
    return frequency_;
  }
  int channels() const {
    Settle();
    return channels_;
  }
  // Length in sample frames (one frame holds a sample per channel).
  int samples() const {
    Settle();
    return samples_;
  }
  // Length in seconds.
  float length() const {
    Settle();
    return static_cast<float>(samples_) / static_cast<float>(frequency_);
  }

  // Copies out.size() floats starting at frame `offsetSamples`. Reading wraps from the end to the start, as
  // the microphone's looping clips need, and the offset is taken modulo the length (negative ones too). False
  // (and nothing copied) when out.size() is not a whole number of frames.
  bool GetData(std::span<float> out, int offsetSamples) const;
  // Writes data.size() floats starting at frame `offsetSamples`, wrapping the same way as GetData; NaN and
  // infinities are written as silence.
  bool SetData(std::span<const float> data, int offsetSamples);

  // The samples in place: samples() × channels() floats, frame after frame.
  std::span<const float> data() const {
    Settle();
    return data_;
  }
  std::span<float> data() {
    Settle();
    return data_;
  }

  // Makes a clip from MadeLater now, if nobody has; waits while another thread makes it.
  void MakeNow() const;

 private:
  struct Recipe {
    std::function<std::shared_ptr<AudioClip>()> make;
    std::once_flag once;
  };

  AudioClip(std::string clipName, int lengthSamples, int channels, int frequency);
  void Settle() const {
    if (!made_.load(std::memory_order_acquire)) MakeNow();
  }

  std::vector<float> data_;
  int samples_;
  int channels_;
  int frequency_;
  // Set once at creation for a clip made later, never changed after.
  std::unique_ptr<Recipe> recipe_;
  mutable std::atomic<bool> made_{true};
};

}  // namespace platform
