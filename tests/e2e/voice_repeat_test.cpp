// The pet repeats what it hears, end to end: a spoken sentence (espeak-ng) goes in through SDL's disk
// capture, the speaker's output goes to a file, and the pet's playback of the sentence is found there after
// the user stops talking, shorter by the pet's pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "pet/repeat_state_machine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/wav.h"
#include "platform/core/scene_registry.h"
#include "platform/testing/harness.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

// Seconds of quiet before the sentence: the house must be up and the pet listening when it starts.
constexpr double kLeadIn = 5.0;

// The pitch of the pet's voice as the house sets it up.
float VoicePitch() {
  platform::testing::Harness h;
  if (!h.LoadScene("GameScene")) return 0;
  auto* machine = h.FindObjectOfType<RepeatStateMachine>();
  platform::AudioSource* voice = machine ? machine->AudioSouceSet.get() : nullptr;
  return voice ? voice->pitch : 0;
}

// The sentence as the disk driver's microphone feed: mono floats at the speaker's rate after the lead-in.
std::vector<float> MicrophoneFeed(const platform::AudioClip& clip) {
  const std::span<const float> data = clip.data();
  const int channels = clip.channels();
  const auto frames = static_cast<std::size_t>(data.size() / static_cast<std::size_t>(channels));
  std::vector<float> feed(static_cast<std::size_t>(kLeadIn * kSpeakerRate), 0.0f);
  const double step = static_cast<double>(clip.frequency()) / kSpeakerRate;
  for (double at = 0; at + 1 < static_cast<double>(frames); at += step) {
    const auto i = static_cast<std::size_t>(at);
    const float t = static_cast<float>(at - static_cast<double>(i));
    const float a = data[i * static_cast<std::size_t>(channels)],
                b = data[(i + 1) * static_cast<std::size_t>(channels)];
    feed.push_back(a + (b - a) * t);
  }
  feed.resize(feed.size() + 4 * kSpeakerRate, 0.0f);  // quiet afterwards
  return feed;
}

TEST(VoiceRepeat, PetPlaysTheSentenceBackHigherAfterItIsSaid) {
  if (!platform::SceneRegistry::Global().Has("GameScene")) GTEST_SKIP() << "the house is not built yet";
  TempFolder folder("voice");
  const auto wav = folder / "sentence.wav";
  const std::string speak = "espeak-ng -w '" + wav.string() + "' 'Hello little pet, how are you today?' 2>&1";
  if (std::system(speak.c_str()) != 0) GTEST_SKIP() << "espeak-ng is not installed (scripts/install-deps)";
  const auto clip = platform::LoadWav(wav);
  ASSERT_TRUE(clip);
  const std::vector<float> feed = MicrophoneFeed(*clip);
  ASSERT_TRUE(WriteFloats(folder / "microphone.raw", feed));
  const std::vector<Stretch> said = SoundStretches(feed, 1, kSpeakerRate);
  ASSERT_EQ(said.size(), 1u) << "one sentence in the feed";
  const float pitch = VoicePitch();
  ASSERT_GT(pitch, 1.0f) << "the pet's voice is higher than the user's";

  const double runSeconds = said[0].end + 0.8 + said[0].length() / pitch + 2.0;
  const auto script =
      folder.Write("voice.txt", "scene GameScene\nseconds " + std::to_string(runSeconds) + "\n");
  const RunResult r = RunPompom(folder, "--script " + script.string(), folder / "microphone.raw");
  ASSERT_EQ(r.code, 0) << r.output;

  // The speaker's file and the microphone's feed both start when the window opens. The pet waits for
  // 0.8 s of quiet after the sentence, then plays the recording back.
  const std::vector<Stretch> heard = SoundStretches(ReadFloats(folder / "speaker.raw"), 2, kSpeakerRate);
  const Stretch* playback = nullptr;
  for (const Stretch& s : heard) {
    if (s.start > said[0].end + 0.4 && s.start < said[0].end + 2.0) {
      playback = &s;
      break;
    }
  }
  std::string found;
  for (const Stretch& s : heard) found += " [" + std::to_string(s.start) + ", " + std::to_string(s.end) + "]";
  ASSERT_TRUE(playback) << "no playback after the sentence ended at " << said[0].end << "; sound at" << found;
  const double expected = said[0].length() / pitch;
  EXPECT_NEAR(playback->length(), expected, expected * 0.1)
      << "the sentence took " << said[0].length() << " s; at pitch " << pitch << " its playback should take "
      << expected << " s";
}

}  // namespace
}  // namespace e2e
