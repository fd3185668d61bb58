// AudioSource: plays a clip (and one-shots on top of it) on its object. Playback advances with the engine's
// unscaled clock as the audio system renders each frame, so a headless run is as deterministic as the frames.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_group.h"
#include "platform/audio/voice_mixer.h"
#include "platform/core/behaviour.h"

namespace platform {

class AudioSource : public Behaviour {
 public:
  // One-shots that can sound at once on one source; a further one replaces the one that has played longest.
  static constexpr int kMaxOneShots = 8;

  // The source's own clip. Changing it while it plays carries on at the same frame position in the new clip.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  // A muted source keeps playing, silently.
  bool mute = false;
  // Plays the clip whenever the source becomes enabled.
  bool playOnAwake = true;
  // 0..1 (values outside are clamped when mixed).
  float volume = 1;
  // Playback rate: 2 plays the clip in half the time, an octave up. Below 0 counts as 0 (held still).
  float pitch = 1;
  // Kept for the scenes; everything is heard as 2D.
  float spatialBlend = 0;
  // Whose volume setting it follows.
  AudioGroup group = AudioGroup::Effects;

  // Plays `clip`: from the start when it was playing or paused, else from where `time` was set (0 after a
  // Stop or the end of the clip). A disabled source does not play (logged warning).
  void Play();
  // Stops the clip and every one-shot; the position goes back to 0.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause carries on.
  void Pause();
  void UnPause();
  // Plays `oneShot` once on top of whatever plays, at volume × volumeScale and this source's pitch.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);

  // True while the clip or a one-shot sounds (paused counts as not playing).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Position in the clip, in seconds and in frames; 0 without a clip. Setting clamps to the clip.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;
  void SetTimeSamples(int samples);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Mixer;
  friend class AudioSystem;

  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    float volumeScale = 1;
    // Changes with every one-shot put in the slot, so a voice mixer tells a new one from the old.
    std::uint32_t generation = 0;
  };
  // What a voice mixer was last told about one of this source's voices (the clip, then the one-shots).
  struct SentVoice {
    const AudioClip* clip = nullptr;
    std::uint32_t generation = 0;
    VoiceMixer::Playing playing;
  };
  static constexpr int kVoices = 1 + kMaxOneShots;

  // Adds this source's sound for out.size() / 2 stereo frames at `outputRate` and advances it.
  void Render(std::span<float> out, int outputRate, const AudioGains& gains);
  // Tells `voices` what changed since the last call; this source's voices are firstVoice() onwards.
  void SyncVoices(VoiceMixer& voices, int outputRate, const AudioGains& gains);
  // Tells `voices` that none of this source's voices plays.
  void StopVoices(VoiceMixer& voices);
  float Gain(const AudioGains& gains) const;
  bool CanPlay(const char* what) const;
  int firstVoice() const { return voiceBlock_ * kVoices; }

  std::array<OneShot, kMaxOneShots> oneShots_{};
  double position_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool registered_ = false;
  // Changes with every Play and every move of the position.
  std::uint32_t playGeneration_ = 0;
  std::array<SentVoice, kVoices> sent_{};
  // The audio system's block of voice numbers for this source; -1 without one.
  int voiceBlock_ = -1;
};

}  // namespace platform
