// Microphone: the engine's recorder. It lists the capture source's devices and records one of them into a
// mono clip, looping or once, advancing in step with the unscaled engine clock: each frame it takes
// round(unscaled delta × frequency) samples (the fraction carried), so a recording is sample-exact over time.
// It records in OnEndOfFrame, at the end of the frame: game code reading the position in Update sees the
// samples up to the end of the previous frame. The recording stays in memory; a sample the device gives as
// NaN or infinite is recorded as silence.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/capture_source.h"
#include "platform/core/engine_system.h"

namespace platform {

class Engine;
class SimulatedCaptureSource;

class Microphone final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Microphone;
  explicit Microphone(Engine& engine);
  ~Microphone() override;

  // Device names; empty when there is no capture source. An empty name in the calls below is the first.
  std::span<const std::string> devices() const;

  // Starts recording `deviceName` into a new clip of lengthSec × frequency mono samples and returns it. A
  // looping recording wraps to the clip's start; a one-shot one stops at its end. A recording already running
  // ends first. nullptr with a logged warning when there is no such device, or an error for bad sizes.
  std::shared_ptr<AudioClip> Start(std::string_view deviceName, bool loop, int lengthSec, int frequency);
  void End(std::string_view deviceName);
  bool IsRecording(std::string_view deviceName) const;
  // The sample the recording writes next (wrapping to 0 in a looping one); 0 when it is not recording.
  int GetPosition(std::string_view deviceName) const;

  // Off: the capture device is closed and recordings (running or new) take silence, so nothing the room says
  // is heard; on again, a running recording hears the device from then on.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  // Replaces the capture source (nullptr: none); a running recording ends.
  void SetSource(std::unique_ptr<CaptureSource> source);
  template <class T>
  T& SetSource(std::unique_ptr<T> source) {
    T& ref = *source;
    SetSource(std::unique_ptr<CaptureSource>(std::move(source)));
    return ref;
  }
  CaptureSource* source() const { return source_.get(); }
  // The simulated source, installed (silent) in place of the current one when that is something else.
  SimulatedCaptureSource& simulated();

  void OnEndOfFrame() override;

 private:
  // The device a name stands for, or nullptr.
  const std::string* Resolve(std::string_view deviceName) const;
  bool IsCurrent(std::string_view deviceName) const;
  // Takes `samples` samples from the source into the clip.
  void Capture(std::int64_t samples);
  // The last recording's clip, silenced, when it has that size and nobody else holds it any more; else
  // nullptr.
  std::shared_ptr<AudioClip> ReuseEnded(int lengthSamples, int frequency);

  Engine& engine_;
  std::unique_ptr<CaptureSource> source_;
  std::shared_ptr<AudioClip> clip_;
  // The clip of the recording that ended last: a listener restarted over and over (the pet after each
  // play) records into it again rather than into a new one.
  std::shared_ptr<AudioClip> ended_;
  std::string device_;
  int position_ = 0;
  bool loop_ = false;
  bool recording_ = false;
  bool enabled_ = true;
  // Samples owed to the clock but not yet taken (within half a sample).
  double carry_ = 0;
};

}  // namespace platform
