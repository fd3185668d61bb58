// Oscillators, noise and envelopes over plain sample loops.
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace platform::synth {
namespace {

// Durations become whole frame counts, Make checks them and creates a mono clip, and the
// generators then write its samples in place. Tone, Chirp and Melody share Oscillate, which steps
// a phase through Wave; Melody also shapes each note with EnvelopeGain, as ApplyEnvelope does for
// a whole clip. Concat and Mix combine existing clips into a new one and first need SameShape to
// accept them. A refused request is logged and comes back as nullptr.
double FramesOf(float seconds, int rate) {
  return std::round(static_cast<double>(std::max(seconds, 0.0f)) * rate);
}

std::shared_ptr<AudioClip> Make(const char* what, std::string name, double frames, int rate) {
  // Written as a negated comparison so that NaN is refused too. The count stays a double until it
  // is known to fit an int.
  if (!(frames >= 1) || rate <= 0 || frames > INT32_MAX) {
    Log::Error(fmt::format("Synth.{}: {} frames at {} Hz is no sound", what, frames, rate));
    return nullptr;
  }
  return AudioClip::Create(std::move(name), static_cast<int>(frames), 1, rate);
}

const char* WaveName(Waveform w) {
  switch (w) {
    case Waveform::Sine:
      return "sine";
    case Waveform::Square:
      return "square";
    case Waveform::Triangle:
      return "triangle";
    case Waveform::Saw:
      return "saw";
  }
  return "?";
}

// The clips' shared shape, or false (logged) when they differ or the list is empty.
bool SameShape(const char* what, std::span<const std::shared_ptr<AudioClip>> clips) {
  // This has to come first, since the loop below reads clips[0] and dereferences every entry.
  // Lengths are not compared and may differ.
  if (clips.empty() || std::any_of(clips.begin(), clips.end(), [](const auto& c) { return !c; })) {
    Log::Error(fmt::format("Synth.{}: needs at least one clip and no empty ones", what));
    return false;
  }
  for (const auto& c : clips) {
    if (c->frequency() != clips[0]->frequency() || c->channels() != clips[0]->channels()) {
      Log::Error(fmt::format("Synth.{}: '{}' ({} Hz, {} ch) does not match '{}' ({} Hz, {} ch)", what,
                             c->name, c->frequency(), c->channels(), clips[0]->name, clips[0]->frequency(),
                             clips[0]->channels()));
      return false;
    }
  }
  return true;
}

// Fills `out` with the waveform sliding from `fromHz` to `toHz` across its length.
void Oscillate(std::span<float> out, Waveform w, double fromHz, double toHz, float amplitude, int rate) {
  const double n = static_cast<double>(out.size());
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = amplitude * Wave(w, phase);
    // The frequency is taken at the middle of each sample step, so the average is exact: 100 to
    // 200 Hz over 4 samples uses 112.5, 137.5, 162.5 and 187.5, which average 150.
    const double hz = fromHz + (toHz - fromHz) * (static_cast<double>(i) + 0.5) / n;
    phase += hz / rate;
    // Only the fraction of a cycle is kept, so the phase loses no precision in a long sound.
    phase -= std::floor(phase);
  }
}

}  // namespace

float Wave(Waveform waveform, double phase) {
  // Any finite phase is wrapped into one period, negative ones included: -0.25 becomes 0.75.
  phase -= std::floor(phase);
  switch (waveform) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
    case Waveform::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
      // 0 at the start, like the sine: up to 1 at a quarter, down to -1 at three quarters.
      return static_cast<float>(phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4);
    case Waveform::Saw:
      // The saw also starts at 0; it climbs towards 1, drops to -1 at half a period and climbs
      // back to 0.
      return static_cast<float>(phase < 0.5 ? 2 * phase : 2 * phase - 2);
  }
  return 0.0f;
}

float MidiToFrequency(int note) {
  // Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
  return static_cast<float>(440.0 * std::exp2((note - 69) / 12.0));
}

std::shared_ptr<AudioClip> Tone(Waveform waveform, float frequencyHz, float seconds, float amplitude,
                                int rate) {
  auto clip =
      Make("Tone", fmt::format("{} {} Hz", WaveName(waveform), frequencyHz), FramesOf(seconds, rate), rate);
  if (clip) Oscillate(clip->data(), waveform, frequencyHz, frequencyHz, amplitude, rate);
  return clip;
}

std::shared_ptr<AudioClip> Chirp(Waveform waveform, float fromHz, float toHz, float seconds, float amplitude,
                                 int rate) {
  auto clip = Make("Chirp", fmt::format("{} chirp {}-{} Hz", WaveName(waveform), fromHz, toHz),
                   FramesOf(seconds, rate), rate);
  if (clip) Oscillate(clip->data(), waveform, fromHz, toHz, amplitude, rate);
  return clip;
}

std::shared_ptr<AudioClip> Noise(float seconds, std::uint32_t seed, float amplitude, int rate) {
  auto clip = Make("Noise", fmt::format("noise {}", seed), FramesOf(seconds, rate), rate);
  if (!clip) return nullptr;
  // xorshift32: our own generator, so making a sound never moves the game's random sequence.
  std::uint32_t x = seed ? seed : 0x9E3779B9u;
  // These shifts turn zero into zero for ever, which is why a zero seed is replaced above; a
  // nonzero state never reaches zero.
  for (float& s : clip->data()) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // The top 24 bits fit a float exactly, and dividing by 2^23 and subtracting 1 maps them to
    // [-1, 1): 12582912 gives 0.5.
    s = amplitude * (static_cast<float>(x >> 8) / 8388608.0f - 1.0f);
  }
  return clip;
}

std::shared_ptr<AudioClip> Silence(float seconds, int rate) {
  return Make("Silence", "silence", FramesOf(seconds, rate), rate);
}

float EnvelopeGain(const Adsr& e, float t, float length) {
  float level = e.sustain;
  // With no attack this is false from t = 0 on, so there is no division by zero; the decay test
  // below guards its division the same way.
  if (t < e.attack) {
    level = t / e.attack;
  } else if (t - std::max(e.attack, 0.0f) < e.decay) {
    // A straight line from 1 down to sustain. With the default envelope, t = 0.035 is halfway
    // through the decay and gives 0.9.
    level = 1.0f + (e.sustain - 1.0f) * ((t - std::max(e.attack, 0.0f)) / e.decay);
  }
  // The release ramp multiplies the rest, so a sound shorter than attack + release still rises and falls.
  const float left = length - t;
  // In a 0.05 s sound with the default envelope, t = 0.005 has level 0.5 and fade 0.9, so the gain
  // is 0.45. With no release the gain holds until the end, then drops to 0.
  const float fade = e.release > 0 ? std::clamp(left / e.release, 0.0f, 1.0f) : (left > 0 ? 1.0f : 0.0f);
  return std::max(level, 0.0f) * fade;
}

void ApplyEnvelope(AudioClip& clip, const Adsr& envelope) {
  const std::span<float> d = clip.data();
  const int ch = clip.channels();
  const float length = clip.length();
  for (int i = 0; i < clip.samples(); ++i) {
    // The gain is computed once per frame and applied to all its channels, which keeps their
    // balance.
    const float g = EnvelopeGain(envelope, static_cast<float>(i) / clip.frequency(), length);
    for (int c = 0; c < ch; ++c) d[static_cast<std::size_t>(i * ch + c)] *= g;
  }
}

std::shared_ptr<AudioClip> Concat(std::span<const std::shared_ptr<AudioClip>> clips) {
  if (!SameShape("Concat", clips)) return nullptr;
  long long total = 0;
  for (const auto& c : clips) total += c->samples();
  if (total > INT32_MAX) {
    Log::Error("Synth.Concat: the result is too long");
    return nullptr;
  }
  auto out =
      AudioClip::Create("concat", static_cast<int>(total), clips[0]->channels(), clips[0]->frequency());
  auto at = out->data().begin();
  // copy returns the end of what it wrote, which is where the next clip starts.
  for (const auto& c : clips) at = std::copy(c->data().begin(), c->data().end(), at);
  return out;
}

std::shared_ptr<AudioClip> Mix(std::span<const std::shared_ptr<AudioClip>> clips) {
  if (!SameShape("Mix", clips)) return nullptr;
  int longest = 0;
  for (const auto& c : clips) longest = std::max(longest, c->samples());
  auto out = AudioClip::Create("mix", longest, clips[0]->channels(), clips[0]->frequency());
  const std::span<float> d = out->data();
  for (const auto& c : clips) {
    for (std::size_t i = 0; i < c->data().size(); ++i) d[i] += c->data()[i];
  }
  // Clamping waits until every clip is added, so the order does not matter: 0.8 + 0.7 - 0.6 gives
  // 0.9, where clamping after each step would give 0.4.
  for (float& s : d) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

std::shared_ptr<AudioClip> Melody(std::span<const Note> notes, Waveform waveform, const Adsr& envelope,
                                  float amplitude, int rate) {
  double total = 0;
  // Each note is rounded before summing, just as the loop below cuts its parts. Two notes of 0.25
  // s at 10 Hz take 3 frames each, 6 in all, while rounding their sum would give 5.
  for (const Note& n : notes) total += FramesOf(n.seconds, rate);
  auto clip = Make("Melody", "melody", total, rate);
  if (!clip) return nullptr;
  const std::span<float> d = clip->data();
  std::size_t at = 0;
  for (const Note& n : notes) {
    const auto frames = static_cast<std::size_t>(FramesOf(n.seconds, rate));
    const std::span<float> part = d.subspan(at, std::min(frames, d.size() - at));
    at += part.size();
    // The write position has already moved on, so a rest keeps its time but gets no waveform.
    if (n.frequencyHz <= 0 || part.empty()) continue;
    Oscillate(part, waveform, n.frequencyHz, n.frequencyHz, amplitude, rate);
    // The length comes from the rounded frame count, so the release fades out at the end of this
    // part.
    const float length = static_cast<float>(part.size()) / rate;
    for (std::size_t i = 0; i < part.size(); ++i) {
      part[i] *= EnvelopeGain(envelope, static_cast<float>(i) / rate, length);
    }
  }
  return clip;
}

}  // namespace platform::synth
