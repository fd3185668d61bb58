// Synthesised pet sounds.
#include "pet/look/pet_sounds.h"

#include "pet/look/pet_animator.h"
#include "platform/audio/synth.h"

namespace scenes {
namespace {

namespace synth = platform::synth;
using synth::Note;

// A plush toy's voice does not need more.
constexpr int kRate = 22050;

// Made off the main thread: the house's first frame does not wait for its sounds.
std::shared_ptr<platform::AudioClip> Squeak(float fromHz, float toHz, float seconds) {
  return platform::AudioClip::MadeLater("chirp", [=] {
    auto clip = synth::Chirp(synth::Waveform::Triangle, fromHz, toHz, seconds, 0.45f, kRate);
    if (clip)
      synth::ApplyEnvelope(*clip, {.attack = 0.01f, .decay = 0.08f, .sustain = 0.6f, .release = 0.12f});
    return clip;
  });
}

std::shared_ptr<platform::AudioClip> Tune(std::initializer_list<Note> notes, synth::Waveform wave) {
  return platform::AudioClip::MadeLater("melody", [list = std::vector<Note>(notes), wave] {
    return synth::Melody(list, wave, {.attack = 0.01f, .decay = 0.05f, .sustain = 0.7f, .release = 0.06f},
                         0.4f, kRate);
  });
}

// A short tune per action number, varied by the number so each action sounds its own.
std::shared_ptr<platform::AudioClip> ActionTune(int number) {
  const int root = 60 + (number * 5) % 12;
  const float beat = 0.18f + 0.02f * static_cast<float>(number % 3);
  return Tune(
      {Note::Midi(root, beat), Note::Midi(root + 4, beat), Note::Midi(root + 7, beat),
       Note::Midi(root + 12 - number % 5, beat * 2), Note::Rest(beat * 0.5f), Note::Midi(root + 7, beat * 2)},
      number % 2 ? synth::Waveform::Triangle : synth::Waveform::Square);
}

PetSounds Make() {
  PetSounds s;
  s.touchActions = {
      Squeak(700, 1100, 0.45f),  // 1 head
      Squeak(500, 800, 0.5f),    // 2 belly
      Squeak(900, 600, 0.35f),   // 3 left foot
      Squeak(950, 650, 0.35f),   // 4 right foot
      Squeak(1200, 500, 0.6f),   // 5 swipe left on the belly
      Squeak(500, 1200, 0.6f),   // 6 swipe right on the belly
      // The entrance: a rising hello.
      Tune({Note::Midi(67, 0.15f), Note::Midi(72, 0.15f), Note::Midi(76, 0.15f), Note::Midi(79, 0.4f)},
           synth::Waveform::Triangle),
      Squeak(1300, 700, 0.55f),  // 7 swipe left on the head
      Squeak(700, 1300, 0.55f),  // 8 swipe right on the head
  };
  s.touchMultAudios = {
      Squeak(800, 800, 0.2f),
      Tune({Note::Midi(84, 0.1f), Note::Midi(81, 0.1f), Note::Midi(84, 0.1f), Note::Midi(81, 0.1f),
            Note::Midi(88, 0.3f)},
           synth::Waveform::Square),
      Tune({Note::Midi(72, 0.12f), Note::Midi(76, 0.12f), Note::Midi(72, 0.12f), Note::Midi(76, 0.12f),
            Note::Midi(79, 0.3f)},
           synth::Waveform::Square),
  };
  for (int n = 1; n <= kPetLastAction; ++n) s.bigActions.push_back(ActionTune(n));
  return s;
}

}  // namespace

const PetSounds& PetSoundBank() {
  static const PetSounds sounds = Make();
  return sounds;
}

}  // namespace scenes
