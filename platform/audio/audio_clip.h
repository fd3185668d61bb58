// AudioClip: a block of float samples (interleaved by channel) at a sample rate, shared between the sources
// that play it and the microphone that fills it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // A silent clip of `lengthSamples` frames; nullptr (and a logged error) when a size is not positive or the
  // clip would have other than 1 or 2 channels.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

  std::string name;

  // Sample rate in frames per second.
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Length in sample frames (one frame holds a sample per channel).
  int samples() const { return samples_; }
  // Length in seconds.
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

  // Copies out.size() floats starting at frame `offsetSamples`. Reading wraps from the end to the start, as
  // the microphone's looping clips need, and the offset is taken modulo the length (negative ones too). False
  // (and nothing copied) when out.size() is not a whole number of frames.
  bool GetData(std::span<float> out, int offsetSamples) const;
  // Writes data.size() floats starting at frame `offsetSamples`, wrapping the same way as GetData; NaN and
  // infinities are written as silence.
  bool SetData(std::span<const float> data, int offsetSamples);

  // The samples in place: samples() × channels() floats, frame after frame.
  std::span<const float> data() const { return data_; }
  std::span<float> data() { return data_; }

 private:
  AudioClip(std::string clipName, int lengthSamples, int channels, int frequency);

  std::vector<float> data_;
  int samples_;
  int channels_;
  int frequency_;
};

}  // namespace platform
