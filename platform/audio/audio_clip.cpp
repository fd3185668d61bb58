// Clip creation and wrapped sample access.
#include "platform/audio/audio_clip.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/clip_maker.h"
#include "platform/audio/finite_samples.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Where a wrapped offset lands inside a clip of `total` floats.
std::size_t WrappedStart(int offsetSamples, int samples, int channels) {
  // C++'s % keeps the sign of the offset, so a negative remainder is moved up by one length: in a
  // 10-frame stereo clip, offset -3 gives frame 7, float 14. `samples` must not be 0, which is why
  // callers settle the clip first.
  long long frame = offsetSamples % samples;
  if (frame < 0) frame += samples;
  return static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels);
}

}  // namespace

AudioClip::AudioClip(std::string clipName, int lengthSamples, int channels, int frequency)
    : name(std::move(clipName)),
      data_(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f),
      samples_(lengthSamples),
      channels_(channels),
      frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
  if (lengthSamples <= 0 || frequency <= 0 || channels < 1 || channels > 2) {
    Log::Error(fmt::format("AudioClip.Create: bad clip '{}' ({} samples, {} channels, {} Hz)", name,
                           lengthSamples, channels, frequency));
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::MadeLater(std::string name,
                                                std::function<std::shared_ptr<AudioClip>()> make) {
  // Placeholder sizes: no frames, one channel, 1 Hz. They hold until MakeNow replaces them.
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), 0, 1, 1));
  clip->recipe_ = std::make_unique<Recipe>();
  clip->recipe_->make = std::move(make);
  // The recipe and this flag are set before the clip is queued, because the worker may start on it
  // at once; `made_` starts out true, which would let readers skip MakeNow.
  clip->made_.store(false, std::memory_order_release);
  ClipMaker::Queue(clip);
  return clip;
}

void AudioClip::MakeNow() const {
  if (!recipe_) return;
  // Callers that arrive while the recipe runs block here until it is done, and later ones pass
  // straight through.
  std::call_once(recipe_->once, [this] {
    std::shared_ptr<AudioClip> made = recipe_->make();
    // The clip is always heap-made and non-const; only its samples arrive late.
    auto& self = const_cast<AudioClip&>(*this);
    if (made) {
      self.data_ = std::move(made->data_);
      self.samples_ = made->samples_;
      self.channels_ = made->channels_;
      self.frequency_ = made->frequency_;
    } else {
      Log::Error("AudioClip.MadeLater: a generated clip could not be made; it stays silent");
      // One silent mono frame rather than none, so that WrappedStart never divides by 0 and the
      // copy loops always advance.
      self.data_.assign(1, 0.0f);
      self.samples_ = 1;
    }
    // Comes last: the release pairs with the acquire in Settle, so a thread that reads true also
    // sees the samples and sizes written above.
    made_.store(true, std::memory_order_release);
  });
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  Settle();
  if (out.size() % static_cast<std::size_t>(channels_) != 0) {
    Log::Error(
        fmt::format("AudioClip.GetData: {} floats is not a whole number "
                    "of {}-channel frames in '{}'",
                    out.size(), channels_, name));
    return false;
  }
  std::size_t at = WrappedStart(offsetSamples, samples_, channels_);
  std::size_t done = 0;
  while (done < out.size()) {
    // Copies up to the clip's end, then goes on from its start: 6 floats from frame 3 of a 4-frame
    // stereo clip are floats 6-7, then 0-3.
    std::size_t n = std::min(out.size() - done, data_.size() - at);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(at), n,
                out.begin() + static_cast<std::ptrdiff_t>(done));
    done += n;
    at = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  Settle();
  if (data.size() % static_cast<std::size_t>(channels_) != 0) {
    Log::Error(
        fmt::format("AudioClip.SetData: {} floats is not a whole number "
                    "of {}-channel frames in '{}'",
                    data.size(), channels_, name));
    return false;
  }
  std::size_t at = WrappedStart(offsetSamples, samples_, channels_);
  std::size_t done = 0;
  // Data longer than the clip overwrites itself: 10 floats into a 4-frame mono clip at offset 0
  // leave floats 8, 9, 6, 7.
  while (done < data.size()) {
    std::size_t n = std::min(data.size() - done, data_.size() - at);
    std::transform(data.begin() + static_cast<std::ptrdiff_t>(done),
                   data.begin() + static_cast<std::ptrdiff_t>(done + n),
                   data_.begin() + static_cast<std::ptrdiff_t>(at), FiniteOrSilence);
    done += n;
    at = 0;
  }
  return true;
}

}  // namespace platform
