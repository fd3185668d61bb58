// AudioSystem: the engine's sound output. It keeps the enabled sources, the listener's volume and pause, and
// the output device; each frame it renders round(unscaled delta × output rate) frames (the fraction carried
// to the next frame) and pushes them to the device.
//
// It renders in OnEndOfFrame, the last phase of the frame, so every Play of the frame (LateUpdate, visibility
// callbacks and OnDestroy included) is heard from that frame on. Unscaled time drives it: sound goes on at
// time scale 0.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/mixer.h"
#include "platform/core/engine_system.h"

namespace platform {

class AudioSource;
class Engine;

class AudioSystem final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Audio;
  static constexpr int kDefaultRate = 44100;
  // Frames rendered per block; a frame's output is rendered in blocks so that no frame length allocates.
  static constexpr int kBlockFrames = 512;

  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  // Replaces the output device (nullptr: a NullAudioDevice at the default rate). The mixer follows its rate.
  void SetDevice(std::unique_ptr<AudioDevice> device);
  template <class T>
  T& SetDevice(std::unique_ptr<T> device) {
    T& ref = *device;
    SetDevice(std::unique_ptr<AudioDevice>(std::move(device)));
    return ref;
  }
  AudioDevice& device() const { return *device_; }
  int outputRate() const { return mixer_.outputRate(); }

  // The listener's volume (0..1) scales everything; pause holds every source and outputs silence.
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

  // Renders `frames` output frames of every enabled source and pushes them to the device.
  void Render(int frames);
  // The enabled sources, in the order they were enabled.
  std::span<AudioSource* const> sources() const { return sources_; }

  void OnEndOfFrame() override;

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

  Engine& engine_;
  Mixer mixer_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::array<float, 2 * kBlockFrames> block_{};
  // Output frames owed to the clock but not yet rendered (within half a frame).
  double carry_ = 0;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace platform
