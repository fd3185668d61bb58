// Play state of a source and its one-shots; the audio system advances them as it renders.
#include "platform/audio/audio_source.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/clip_mix.h"
#include "platform/audio/voice_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {

// Guards Play and PlayOneShot, which return before changing any state when the source is disabled
// or its object is inactive in the hierarchy. `what` names the refused call in the warning.
bool AudioSource::CanPlay(const char* what) const {
  if (enabled() && gameObject().activeInHierarchy()) return true;
  Log::Warning(
      fmt::format("AudioSource.{}: can not play a disabled audio source on '{}'", what, gameObject().name));
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip) {
    Log::Warning(fmt::format("AudioSource.Play: no clip on '{}'", gameObject().name));
    return;
  }
  // A source at rest keeps its position, so SetTime(2) followed by Play starts two seconds in.
  if (playing_ || paused_) position_ = 0;
  playing_ = true;
  paused_ = false;
  // A restart often has the same clip as before; the new generation is what makes SyncVoices send
  // a Start rather than an Update.
  ++playGeneration_;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0;
  // Only the clips are dropped. `sent_` is left alone, so that the next SyncVoices or StopVoices
  // still knows which voices need a Stop.
  for (OneShot& shot : oneShots_) shot.clip.reset();
}

void AudioSource::Pause() {
  // isPlaying() counts one-shots too, so a source that sounds only those can be paused, while an
  // idle one stays unpaused.
  if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!oneShot) {
    Log::Warning(fmt::format("AudioSource.PlayOneShot: no clip given on '{}'", gameObject().name));
    return;
  }
  // A free slot, or else the one that has sounded longest.
  OneShot* slot = &oneShots_[0];
  double longest = -1;
  for (OneShot& shot : oneShots_) {
    if (!shot.clip) {
      slot = &shot;
      break;
    }
    // Compared in seconds, not frames, since the clips may differ in rate: 33075 frames at 22050
    // Hz (1.5 s) have played longer than 44100 frames at 44100 Hz (1 s).
    double played = shot.position / shot.clip->frequency();
    if (played > longest) {
      longest = played;
      slot = &shot;
    }
  }
  slot->clip = std::move(oneShot);
  slot->position = 0;
  slot->volumeScale = volumeScale;
  ++slot->generation;
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  if (playing_) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.clip != nullptr; });
}

float AudioSource::time() const {
  return clip ? static_cast<float>(position_ / clip->frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  position_ =
      std::clamp(static_cast<double>(seconds) * clip->frequency(), 0.0, static_cast<double>(clip->samples()));
  // SyncVoices doesn't compare positions, so without a new generation a voice mixer would play on
  // from the old place.
  ++playGeneration_;
}

int AudioSource::timeSamples() const {
  return clip ? static_cast<int>(position_) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
  if (!clip) return;
  position_ = std::clamp(samples, 0, clip->samples());
  ++playGeneration_;
}

void AudioSource::OnEnable() {
  if (!registered_) {
    engine().System<AudioSystem>().Register(*this);
    registered_ = true;
  }
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Has to leave `sent_` as it is, because Unregister reads it to send a Stop for each voice last
  // reported as playing.
  Stop();
  if (registered_) {
    engine().System<AudioSystem>().Unregister(*this);
    registered_ = false;
  }
}

float AudioSource::Gain(const AudioGains& gains) const {
  return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * gains.of(group);
}

void AudioSource::Render(std::span<float> out, int outputRate, const AudioGains& gains) {
  if (paused_) return;
  const float gain = Gain(gains);
  // Multiplied by a clip's rate, this gives the clip frames passed per output frame: pitch 2 with
  // a 22050 Hz clip on a 44100 Hz output gives a step of 1.
  const double perOutputFrame = std::max(0.0f, pitch) / static_cast<double>(outputRate);
  // A voice mixer plays a little behind the frames: one that ends here ends there by itself, tail and all,
  // so it is forgotten rather than stopped.
  if (playing_) {
    // MixClip advances `position_` itself, and false is taken as the end of the clip. A clip that
    // was removed while playing ends the same way.
    if (!clip || !MixClip(*clip, position_, loop, perOutputFrame * clip->frequency(), gain, out)) {
      playing_ = false;
      position_ = 0;
      sent_[0] = SentVoice{};
    }
  }
  for (std::size_t i = 0; i < oneShots_.size(); ++i) {
    OneShot& shot = oneShots_[i];
    if (!shot.clip) continue;
    const double step = perOutputFrame * shot.clip->frequency();
    if (!MixClip(*shot.clip, shot.position, false, step, gain * shot.volumeScale, out)) {
      shot.clip.reset();
      sent_[1 + i] = SentVoice{};
    }
  }
}

void AudioSource::SyncVoices(VoiceMixer& voices, int outputRate, const AudioGains& gains) {
  if (voiceBlock_ < 0) return;
  using Type = VoiceMixer::Command::Type;
  const float gain = Gain(gains);
  const double perOutputFrame = std::max(0.0f, pitch) / static_cast<double>(outputRate);
  // Render doesn't run while the listener is paused and returns early while the source is; this
  // flag passes both kinds of pause on to the voice mixer.
  const bool held = paused_ || gains.paused;
  // One voice: started when it is new, updated when its settings changed, stopped when it went quiet.
  const auto sync = [&](int index, const std::shared_ptr<AudioClip>& playing, std::uint32_t generation,
                        double position, float voiceGain, bool voiceLoop) {
    SentVoice& sent = sent_[static_cast<std::size_t>(index)];
    // With nine voices to a source, block 2 owns voices 18 to 26, and one-shot slot 3 (index 4) is
    // voice 22.
    const int voice = firstVoice() + index;
    if (!playing) {
      if (sent.clip) voices.Send({.type = Type::Stop, .voice = voice});
      sent = SentVoice{};
      return;
    }
    // The pointer catches a clip swapped during play, the generation the same clip started again
    // or moved. Position is left out of the test because it changes as the frames advance, and
    // comparing it would send a command nearly every frame.
    const bool fresh = sent.clip != playing.get() || sent.generation != generation;
    const VoiceMixer::Playing now{perOutputFrame * playing->frequency(), voiceGain, voiceLoop, held};
    if (!fresh && sent.playing == now) return;
    voices.Send({.type = fresh ? Type::Start : Type::Update,
                 .voice = voice,
                 .clip = fresh ? playing : nullptr,
                 .position = position,
                 .playing = now});
    sent = SentVoice{playing.get(), generation, now};
  };
  // An lvalue to stand for "nothing plays", so the conditional below binds a reference to `clip`
  // without copying the shared_ptr.
  static const std::shared_ptr<AudioClip> kNone;
  sync(0, playing_ ? clip : kNone, playGeneration_, position_, gain, loop);
  for (int i = 0; i < kMaxOneShots; ++i) {
    const OneShot& shot = oneShots_[static_cast<std::size_t>(i)];
    sync(1 + i, shot.clip, shot.generation, shot.position, gain * shot.volumeScale, false);
  }
}

void AudioSource::StopVoices(VoiceMixer& voices) {
  for (int i = 0; i < kVoices; ++i) {
    // The block is checked first, since without one firstVoice() would be negative. `sent_` isn't
    // cleared here; Unregister does that after the call.
    if (voiceBlock_ >= 0 && sent_[static_cast<std::size_t>(i)].clip) {
      voices.Send({.type = VoiceMixer::Command::Type::Stop, .voice = firstVoice() + i});
    }
  }
}

}  // namespace platform
