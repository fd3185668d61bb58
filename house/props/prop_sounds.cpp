// The props' sounds, synthesised.
#include "house/props/prop_sounds.h"

#include <initializer_list>

#include "platform/audio/synth.h"

namespace scenes {
namespace {

using platform::synth::Note;
using platform::synth::Waveform;

// Made off the main thread (see AudioClip::MadeLater): the house's first frame does not wait for its sounds.
std::shared_ptr<platform::AudioClip> Tune(std::initializer_list<int> notes, float beat, Waveform wave,
                                          float amplitude = 0.35f) {
  std::vector<Note> melody;
  // A negative number is a rest as long as a note, so {72, 76, 79, 84, -1, 84} at 0.09 makes six
  // equal slots with the fifth silent.
  for (int note : notes) melody.push_back(note < 0 ? Note::Rest(beat) : Note::Midi(note, beat));
  // The work may run after this call has returned, when the caller's note list is gone, so the
  // lambda owns the melody by move and holds copies of the other values.
  return platform::AudioClip::MadeLater("melody", [melody = std::move(melody), wave, amplitude] {
    return platform::synth::Melody(melody, wave, {}, amplitude);
  });
}

// The pitch slides from `fromHz` to `toHz`: the bounce falls from 420 to 160, the pop climbs from
// 300 to 1200.
std::shared_ptr<platform::AudioClip> ChirpLater(Waveform wave, float fromHz, float toHz, float seconds,
                                                float amplitude) {
  return platform::AudioClip::MadeLater(
      "chirp", [=] { return platform::synth::Chirp(wave, fromHz, toHz, seconds, amplitude); });
}

PropSounds Make() {
  PropSounds s;
  s.bounce = ChirpLater(Waveform::Sine, 420, 160, 0.12f, 0.5f);
  s.start = Tune({72, 76, 79}, 0.1f, Waveform::Square, 0.25f);
  s.bark = ChirpLater(Waveform::Saw, 700, 380, 0.15f, 0.35f);
  s.cheer = Tune({72, 76, 79, 84, -1, 84}, 0.09f, Waveform::Triangle);
  // The gift and spotlight shows each set two ClipTime values beside this list of two, so a change
  // in its length touches both builders.
  s.showClips = {Tune({67, 72, 76}, 0.15f, Waveform::Triangle),
                 Tune({79, 77, 76, 72}, 0.12f, Waveform::Sine)};
  s.pop = ChirpLater(Waveform::Sine, 300, 1200, 0.18f, 0.45f);
  // Three little pieces: a waltz, a march and a lullaby.
  s.music = {
      Tune({60, 64, 67, 64, 67, 72, 71, 67, 69, 65, 69, 72, 67, 64, 60, -1}, 0.3f, Waveform::Triangle),
      Tune({67, 67, 72, 72, 74, 74, 71, -1, 72, 72, 76, 76, 74, 71, 67, -1}, 0.22f, Waveform::Square, 0.2f),
      Tune({64, 62, 60, 62, 64, 64, 64, -1, 62, 62, 62, -1, 64, 67, 67, -1}, 0.4f, Waveform::Sine)};
  return s;
}

}  // namespace

const PropSounds& PropSoundBank() {
  // Built on the first call, and the language guarantees one initialisation even if threads race
  // to it. Later calls return the same object.
  static const PropSounds sounds = Make();
  return sounds;
}

}  // namespace scenes
