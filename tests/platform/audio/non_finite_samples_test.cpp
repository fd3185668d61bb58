// Non-finite samples (NaN, infinities) wherever samples come into the sound: they are heard as silence, the
// rest plays on, and nothing that reaches the speaker is other than a number in [-1, 1].
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/audio/microphone.h"
#include "platform/audio/simulated_capture_source.h"
#include "platform/audio/synth.h"
#include "platform/audio/voice_mixer.h"
#include "tests/platform/audio/audio_test_util.h"

namespace platform {
namespace {

using test::Peak;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
const std::vector<float> kBad = {kNaN, 0.5f, kInf, -kInf, -0.25f, kNaN};

bool AllHeard(std::span<const float> samples) {
  for (const float s : samples) {
    if (!std::isfinite(s) || s < -1 || s > 1) return false;
  }
  return true;
}

// A clip of the bad samples, written in place as a generator or a decoder would.
std::shared_ptr<AudioClip> BadClip() {
  auto clip = AudioClip::Create("bad", static_cast<int>(kBad.size()), 1, 44100);
  std::copy(kBad.begin(), kBad.end(), clip->data().begin());
  return clip;
}

// What the speaker gets from a source playing `clip` beside a steady tone, over a few frames: through the
// frame thread's mixer, or the sound thread's voices.
std::vector<float> PlayedBesideATone(const std::shared_ptr<AudioClip>& clip, bool onTheSoundThread) {
  testing::Harness h;
  AudioSystem& audio = h.engine().System<AudioSystem>();
  struct Pulled final : AudioDevice {
    VoiceMixer voices{44100};
    int sampleRate() const override { return 44100; }
    void Push(std::span<const float>) override {}
    VoiceMixer* voiceMixer() override { return &voices; }
    void Publish() override { voices.Publish(1); }
  };
  MemoryAudioDevice* memory = nullptr;
  Pulled* pulled = nullptr;
  if (onTheSoundThread) {
    pulled = &audio.SetDevice(std::make_unique<Pulled>());
  } else {
    memory = &audio.SetDevice(std::make_unique<MemoryAudioDevice>());
  }
  AudioSource& tone = *h.engine().CreateGameObject("Tone").AddComponent<AudioSource>();
  tone.clip = synth::Tone(synth::Waveform::Square, 441, 1.0f, 0.4f);
  tone.loop = true;
  AudioSource& bad = *h.engine().CreateGameObject("Bad").AddComponent<AudioSource>();
  bad.clip = clip;
  bad.loop = true;
  tone.Play();
  bad.Play();
  std::vector<float> heard;
  for (int frame = 0; frame < 3; ++frame) {
    h.Step(1);
    if (pulled) {
      std::vector<float> block(2 * 1470);
      pulled->voices.Render(block);
      heard.insert(heard.end(), block.begin(), block.end());
    }
  }
  return memory ? memory->samples : heard;
}

TEST(NonFiniteSamples, AreSilenceWhereverTheyComeInAndTheRestIsHeard) {
  struct Case {
    const char* name;
    // The samples that reach the next stage.
    std::function<std::vector<float>()> feed;
    // The tone played beside them must still be heard.
    bool toneBeside;
  };
  const Case cases[] = {
      {"the live microphone",
       [] {
         testing::Harness h;
         Microphone& mic = h.engine().System<Microphone>();
         mic.simulated().Push(kBad);
         const std::shared_ptr<AudioClip> clip = mic.Start("", false, 1, 44100);
         h.Step(2);
         return std::vector<float>(clip->data().begin(), clip->data().begin() + kBad.size());
       },
       false},
      {"a clip's SetData",
       [] {
         auto clip = AudioClip::Create("set", static_cast<int>(kBad.size()), 1, 44100);
         clip->SetData(kBad, 0);
         return std::vector<float>(clip->data().begin(), clip->data().end());
       },
       false},
      {"a clip filled in place, mixed each frame", [] { return PlayedBesideATone(BadClip(), false); }, true},
      {"a clip filled in place, on the sound thread", [] { return PlayedBesideATone(BadClip(), true); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> out = c.feed();
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(AllHeard(out));
    if (c.toneBeside) {
      EXPECT_GT(Peak(out), 0.3f) << "the tone beside them is heard";
    } else {
      EXPECT_EQ(out, (std::vector<float>{0, 0.5f, 0, 0, -0.25f, 0}));
    }
  }
}

}  // namespace
}  // namespace platform
