// Sound synthesis for the game's generated clips (tones, chirps, noise, envelopes, melodies), so it ships no
// recorded sound. Every function is deterministic and returns a new mono clip (nullptr with a logged error
// for a duration or rate that gives no samples).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"

namespace platform::synth {

inline constexpr int kRate = 44100;

enum class Waveform { Sine, Square, Triangle, Saw };

// One period of the waveform at `phase` in [0, 1), in [-1, 1].
float Wave(Waveform waveform, double phase);
// The frequency of MIDI note `note` (69 is A4 = 440 Hz).
float MidiToFrequency(int note);

std::shared_ptr<AudioClip> Tone(Waveform waveform, float frequencyHz, float seconds, float amplitude = 0.5f,
                                int rate = kRate);
// A tone whose frequency slides linearly from `fromHz` to `toHz`, with a continuous phase.
std::shared_ptr<AudioClip> Chirp(Waveform waveform, float fromHz, float toHz, float seconds,
                                 float amplitude = 0.5f, int rate = kRate);
// White noise in [-amplitude, amplitude]; the same seed gives the same samples.
std::shared_ptr<AudioClip> Noise(float seconds, std::uint32_t seed, float amplitude = 0.5f, int rate = kRate);
std::shared_ptr<AudioClip> Silence(float seconds, int rate = kRate);

// Attack rises from 0 to 1, decay falls to `sustain`, which holds until the last `release` seconds fade to 0.
struct Adsr {
  float attack = 0.01f;
  float decay = 0.05f;
  float sustain = 0.8f;
  float release = 0.05f;
};
// The envelope's gain at `t` seconds into a sound of `length` seconds.
float EnvelopeGain(const Adsr& envelope, float t, float length);
// Multiplies the clip's samples by the envelope, in place.
void ApplyEnvelope(AudioClip& clip, const Adsr& envelope);

// The clips one after another; they must share rate and channel count (else nullptr, logged).
std::shared_ptr<AudioClip> Concat(std::span<const std::shared_ptr<AudioClip>> clips);
// The clips summed from the same start, as long as the longest, clamped to [-1, 1]; same rule as Concat.
std::shared_ptr<AudioClip> Mix(std::span<const std::shared_ptr<AudioClip>> clips);

// A note of a melody: a frequency in Hz (0 is a rest) and a length in seconds.
struct Note {
  float frequencyHz = 0;
  float seconds = 0;
  static Note Midi(int note, float seconds) { return Note{MidiToFrequency(note), seconds}; }
  static Note Rest(float seconds) { return Note{0, seconds}; }
};
// The notes played one after another, each shaped by `envelope`.
std::shared_ptr<AudioClip> Melody(std::span<const Note> notes, Waveform waveform = Waveform::Triangle,
                                  const Adsr& envelope = {}, float amplitude = 0.5f, int rate = kRate);

}  // namespace platform::synth
