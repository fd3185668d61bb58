// Recording from the capture source into a clip, frame by frame.
#include "platform/audio/microphone.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/finite_samples.h"
#include "platform/audio/simulated_capture_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

// Moves samples from a capture source into a mono clip at the pace of the engine clock. Start
// looks the device up, opens it and sets the recording state; OnEndOfFrame then turns each
// unscaled delta into a whole number of samples, and Capture writes them at position_, wrapping or
// calling End when the clip is full. End keeps the finished clip in ended_, where the next Start
// may pick it up again. While enabled_ is off the source is not read and the clip takes zeros.
Microphone::Microphone(Engine& engine) : engine_(engine) {}

Microphone::~Microphone() {
  if (recording_ && enabled_ && source_) source_->Close();
}

std::span<const std::string> Microphone::devices() const {
  return source_ ? source_->devices() : std::span<const std::string>{};
}

// The pointer refers into the source's own list, so it must not be kept past a change of source.
const std::string* Microphone::Resolve(std::string_view deviceName) const {
  const std::span<const std::string> names = devices();
  if (names.empty()) return nullptr;
  if (deviceName.empty()) return &names.front();
  auto it = std::find(names.begin(), names.end(), deviceName);
  return it == names.end() ? nullptr : &*it;
}

// An empty name means the first device here too: while the second one records, it does not match.
bool Microphone::IsCurrent(std::string_view deviceName) const {
  if (!recording_) return false;
  const std::string* name = Resolve(deviceName);
  return name && *name == device_;
}

std::shared_ptr<AudioClip> Microphone::Start(std::string_view deviceName, bool loop, int lengthSec,
                                             int frequency) {
  const std::string* name = Resolve(deviceName);
  if (!name) {
    if (devices().empty()) {
      Log::Warning("Microphone.Start: no capture device");
    } else {
      Log::Warning(fmt::format("Microphone.Start: no capture device named '{}'", deviceName));
    }
    return nullptr;
  }
  // Multiplied as long long, since the product may not fit an int: 50000 s at 44100 Hz is
  // 2205000000 samples and is refused.
  if (lengthSec <= 0 || frequency <= 0 || static_cast<long long>(lengthSec) * frequency > INT32_MAX) {
    Log::Error(fmt::format("Microphone.Start: bad length {} s or frequency {} Hz", lengthSec, frequency));
    return nullptr;
  }
  // Ending first moves the old clip into ended_, so ReuseEnded can take it if the caller has let
  // go of it.
  if (recording_) End(device_);
  std::shared_ptr<AudioClip> clip = ReuseEnded(lengthSec * frequency, frequency);
  if (!clip) clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  if (enabled_ && !source_->Open(*name, frequency)) {
    Log::Warning(fmt::format("Microphone.Start: could not open '{}'", *name));
    return nullptr;
  }
  // Set only once the source has opened, so a failed Start leaves no recording running.
  clip_ = clip;
  device_ = *name;
  loop_ = loop;
  position_ = 0;
  carry_ = 0;
  recording_ = true;
  return clip;
}

void Microphone::End(std::string_view deviceName) {
  if (!IsCurrent(deviceName)) return;
  recording_ = false;
  position_ = 0;
  ended_ = std::move(clip_);
  if (enabled_) source_->Close();
}

// Empties ended_ whether or not the clip fits. A use count of 1 is then the local pointer alone.
std::shared_ptr<AudioClip> Microphone::ReuseEnded(int lengthSamples, int frequency) {
  std::shared_ptr<AudioClip> clip = std::move(ended_);
  // Held elsewhere, it is someone's recording (a voice being played back): theirs to keep.
  if (!clip || clip.use_count() != 1 || clip->samples() != lengthSamples || clip->frequency() != frequency ||
      clip->channels() != 1)
    return nullptr;
  const std::span<float> samples = clip->data();
  std::fill(samples.begin(), samples.end(), 0.0f);
  return clip;
}

void Microphone::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!recording_ || !source_) return;
  if (!enabled) {
    source_->Close();
  } else if (!source_->Open(device_, clip_->frequency())) {
    Log::Warning(
        fmt::format("Microphone: could not open '{}' again; the recording goes on in silence", device_));
    // Capture now writes zeros, and a later SetEnabled(true) tries the device again instead of
    // returning early as unchanged.
    enabled_ = false;
  }
}

bool Microphone::IsRecording(std::string_view deviceName) const {
  return IsCurrent(deviceName);
}

int Microphone::GetPosition(std::string_view deviceName) const {
  return IsCurrent(deviceName) ? position_ : 0;
}

void Microphone::SetSource(std::unique_ptr<CaptureSource> source) {
  // Ended before the swap, so that Close reaches the source that was opened.
  if (recording_) End(device_);
  source_ = std::move(source);
}

SimulatedCaptureSource& Microphone::simulated() {
  if (auto* simulated = dynamic_cast<SimulatedCaptureSource*>(source_.get())) return *simulated;
  return SetSource(std::make_unique<SimulatedCaptureSource>());
}

void Microphone::Capture(std::int64_t samples) {
  // Copied up front: End moves clip_ away, and the rate is still needed for the Skip after it.
  const int rate = clip_->frequency();
  const std::span<float> data = clip_->data();
  while (samples > 0) {
    // Each pass stops at the clip's end. In a looping clip of 1000 samples at position 900, 250
    // samples go in as 100, then 150 from the start.
    const std::int64_t room = static_cast<std::int64_t>(data.size()) - position_;
    const auto n = static_cast<std::size_t>(std::min(samples, room));
    const std::span<float> into = data.subspan(static_cast<std::size_t>(position_), n);
    if (enabled_) {
      source_->Read(into, rate);
      // A device (or a raw capture file) may hand over NaN: the pet must hear silence, not spread it.
      SilenceNonFinite(into);
    } else {
      std::fill(into.begin(), into.end(), 0.0f);
    }
    samples -= static_cast<std::int64_t>(n);
    position_ += static_cast<int>(n);
    if (position_ < static_cast<int>(data.size())) continue;
    position_ = 0;
    if (!loop_) {
      // A one-shot recording is full: the rest of the frame goes by unrecorded.
      End(device_);
      if (samples > 0 && enabled_) source_->Skip(static_cast<double>(samples) / rate);
      return;
    }
  }
}

void Microphone::OnEndOfFrame() {
  if (!source_) return;
  const double delta = engine_.time.unscaledDeltaTime;
  if (!recording_) {
    source_->Skip(delta);
    return;
  }
  // At 44100 Hz a 0.016 s frame is 705.6 samples: 706 are taken and -0.4 carried, so the next such
  // frame comes to 705.2 and takes 705.
  carry_ += delta * clip_->frequency();
  const double samples = std::round(carry_);
  carry_ -= samples;
  Capture(static_cast<std::int64_t>(samples));
}

}  // namespace platform
