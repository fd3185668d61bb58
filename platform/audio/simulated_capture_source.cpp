// The simulated room: pushed samples on top of a clip or signal feed clocked by what is read and skipped.
#include "platform/audio/simulated_capture_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/wav.h"

namespace platform {

// Each sample read is the feed's value at the current feed time plus the next pushed sample, if
// one waits. The feed is either a mono copy of a clip or a function of time, never both, and
// setting one restarts the clock at zero. Read and Skip both move that clock, but only Read uses
// up pushed samples.
SimulatedCaptureSource::SimulatedCaptureSource(std::string deviceName) : deviceName_(std::move(deviceName)) {}

void SimulatedCaptureSource::Rebase(int rate) {
  // A new rate turns the samples counted so far into seconds: 24000 at 48000 Hz add 0.5 to base_.
  // Without this the old count would be divided by the new rate and the feed would jump.
  if (rate == rate_) return;
  if (rate_ > 0) base_ += static_cast<double>(count_) / rate_;
  count_ = 0;
  rate_ = rate;
}

float SimulatedCaptureSource::ClipAt(double frame) const {
  if (frame < 0 || frame >= static_cast<double>(mono_.size())) return 0.0f;
  const auto i = static_cast<std::size_t>(frame);
  const float f = static_cast<float>(frame - static_cast<double>(i));
  // Past the last sample the neighbour is 0, so a clip ending on 0.8 gives 0.4 half a frame later.
  const float next = i + 1 < mono_.size() ? mono_[i + 1] : 0.0f;
  return mono_[i] + (next - mono_[i]) * f;
}

void SimulatedCaptureSource::Read(std::span<float> out, int rate) {
  if (rate <= 0) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  Rebase(rate);
  const double baseFrame = base_ * clipRate_;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::int64_t k = count_ + static_cast<std::int64_t>(i);
    float v = 0;
    if (!mono_.empty()) {
      // k × clipRate is exact, so equal or whole-ratio rates land exactly on the clip's samples.
      v = ClipAt(baseFrame + static_cast<double>(k) * clipRate_ / rate);
    } else if (signal_) {
      v = signal_(base_ + static_cast<double>(k) / rate);
    }
    if (queueHead_ < queue_.size()) v += queue_[queueHead_++];
    out[i] = v;
  }
  count_ += static_cast<std::int64_t>(out.size());
  // Taken samples stay in the vector behind queueHead_ until it is drained, which spares shifting
  // the rest on every read.
  if (queueHead_ == queue_.size()) {
    queue_.clear();
    queueHead_ = 0;
  }
}

void SimulatedCaptureSource::Skip(double seconds) {
  if (rate_ > 0) base_ += static_cast<double>(count_) / rate_;
  count_ = 0;
  base_ += std::max(0.0, seconds);
}

void SimulatedCaptureSource::Push(std::span<const float> samples) {
  queue_.insert(queue_.end(), samples.begin(), samples.end());
}

void SimulatedCaptureSource::Play(std::shared_ptr<const AudioClip> clip) {
  signal_ = nullptr;
  mono_.clear();
  base_ = 0;
  count_ = 0;
  // The old feed and its clock are already reset here, so a null clip simply ends the feed. Pushed
  // samples are kept.
  if (!clip) return;
  const int ch = clip->channels();
  const std::span<const float> d = clip->data();
  mono_.resize(static_cast<std::size_t>(clip->samples()));
  for (std::size_t i = 0; i < mono_.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < ch; ++c) sum += d[i * static_cast<std::size_t>(ch) + static_cast<std::size_t>(c)];
    mono_[i] = sum / static_cast<float>(ch);
  }
  clipRate_ = clip->frequency();
}

bool SimulatedCaptureSource::PlayWav(const std::filesystem::path& path) {
  auto clip = LoadWav(path);
  Play(clip);
  return clip != nullptr;
}

void SimulatedCaptureSource::SetSignal(std::function<float(double)> signal) {
  // This clears the old clip, which Read would prefer over a signal. It also clears signal_, so
  // the new one must be stored afterwards.
  Play(nullptr);
  signal_ = std::move(signal);
}

void SimulatedCaptureSource::Silence() {
  Play(nullptr);
  queue_.clear();
  queueHead_ = 0;
}

bool SimulatedCaptureSource::playing() const {
  return !mono_.empty() && feedTime() * clipRate_ < static_cast<double>(mono_.size());
}

double SimulatedCaptureSource::feedTime() const {
  return base_ + (rate_ > 0 ? static_cast<double>(count_) / rate_ : 0.0);
}

}  // namespace platform
