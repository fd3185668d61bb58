// AudioSystem: the engine's sound output. It keeps the enabled sources, the listener's volume and pause, the
// volumes of the sound groups and the output device; each frame it advances the sources by
// round(unscaled delta × output rate) frames (the fraction carried to the next frame). A device that takes
// blocks gets them rendered and pushed; a device with its own voice mixer is told what started, changed and
// stopped, and mixes on its sound thread. Either way the sources' positions, ends and isPlaying follow the
// frames alone, so the game behaves the same with every device.
//
// It works in OnEndOfFrame, the last phase of the frame, so every Play of the frame (LateUpdate, visibility
// callbacks and OnDestroy included) is heard from that frame on. Unscaled time drives it: sound goes on at
// time scale 0.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_group.h"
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
  // The player's volume (0..1) for the sources of `group`, and mute, which silences every group.
  float groupVolume(AudioGroup group) const { return groupVolume_[static_cast<std::size_t>(group)]; }
  void SetGroupVolume(AudioGroup group, float volume);
  bool muted() const { return muted_; }
  void SetMuted(bool muted) { muted_ = muted; }
  // What each group is scaled by now.
  AudioGains gains() const;

  // Renders `frames` output frames of every enabled source and pushes them to the device (with a voice
  // mixer: advances the sources and tells the mixer what changed).
  void Render(int frames);
  // The enabled sources, in the order they were enabled.
  std::span<AudioSource* const> sources() const { return sources_; }

  void OnEndOfFrame() override;

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  // Advances the sources by `frames` without rendering them.
  void Advance(int frames);

  Engine& engine_;
  Mixer mixer_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::array<float, 2 * kBlockFrames> block_{};
  // Output frames owed to the clock but not yet rendered (within half a frame).
  double carry_ = 0;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  std::array<float, kAudioGroupCount> groupVolume_{1, 1, 1};
  bool muted_ = false;
  // The device's voice mixer, or nullptr when it takes pushed blocks.
  VoiceMixer* voices_ = nullptr;
  // Voice-number blocks not given to a source.
  std::vector<int> freeVoiceBlocks_;
};

}  // namespace platform
