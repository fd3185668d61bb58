// Mixing on the sound thread: the voice mixer hears what the frames played exactly as the block renderer
// does, takes each frame's commands at its next buffer, follows the group volumes and mute, and hands the
// clips it lets go of back to the frame thread.
#include "platform/audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/synth.h"
#include "tests/platform/audio/audio_test_util.h"

namespace platform {
namespace {

using test::AudioFixture;
using test::Peak;

// A device whose "sound thread" is the test: after each frame's hand-over it renders that frame's length.
class PulledDevice final : public AudioDevice {
 public:
  PulledDevice() : voices(44100) {}
  int sampleRate() const override { return 44100; }
  void Push(std::span<const float>) override { ADD_FAILURE() << "a device with voices is never pushed to"; }
  VoiceMixer* voiceMixer() override { return &voices; }
  void Publish() override { voices.Publish(++stamp); }

  // What the sound thread plays over `frames` output frames.
  void Pull(int frames) {
    std::vector<float> block(static_cast<std::size_t>(2 * frames));
    lastStamp = voices.Render(block);
    samples.insert(samples.end(), block.begin(), block.end());
  }

  VoiceMixer voices;
  std::vector<float> samples;
  std::int64_t stamp = 0;
  std::int64_t lastStamp = 0;
};

// One frame of 1/30 s at 44.1 kHz.
constexpr int kFrame = 1470;

// A little of everything a game does to its sources, frame by frame.
void PlayTheScript(testing::Harness& h, AudioSource& a, AudioSource& b, const std::function<void()>& frame) {
  a.clip = synth::Tone(synth::Waveform::Sine, 440, 0.5f, 0.5f, 22050);
  b.clip = synth::Tone(synth::Waveform::Square, 220, 2.0f, 0.3f, 44100);
  b.loop = true;
  b.group = AudioGroup::Music;
  auto chirp = synth::Tone(synth::Waveform::Triangle, 880, 0.1f, 0.4f, 44100);
  a.Play();
  frame();
  b.Play();
  a.PlayOneShot(chirp, 0.5f);
  frame();
  b.pitch = 1.5f;
  a.volume = 0.4f;
  frame();
  b.Pause();
  frame();
  b.UnPause();
  a.SetTime(0.1f);
  frame();
  h.engine().System<AudioSystem>().SetGroupVolume(AudioGroup::Music, 0.25f);
  frame();
  a.PlayOneShot(chirp);
  a.PlayOneShot(chirp);
  frame();
  a.Stop();
  for (int i = 0; i < 20; ++i) frame();
  b.gameObject().SetActive(false);
  frame();
}

TEST(VoiceMixer, HearsWhatTheFramesPlayedAsTheBlockRendererDoes) {
  std::vector<float> pushed;
  {
    testing::Harness h;
    auto& device = h.engine().System<AudioSystem>().SetDevice(std::make_unique<MemoryAudioDevice>());
    AudioSource& a = *h.engine().CreateGameObject("A").AddComponent<AudioSource>();
    AudioSource& b = *h.engine().CreateGameObject("B").AddComponent<AudioSource>();
    PlayTheScript(h, a, b, [&] { h.Step(1); });
    pushed = device.samples;
  }
  testing::Harness h;
  auto& device = h.engine().System<AudioSystem>().SetDevice(std::make_unique<PulledDevice>());
  AudioSource& a = *h.engine().CreateGameObject("A").AddComponent<AudioSource>();
  AudioSource& b = *h.engine().CreateGameObject("B").AddComponent<AudioSource>();
  PlayTheScript(h, a, b, [&] {
    h.Step(1);
    device.Pull(kFrame);
  });
  ASSERT_EQ(device.samples.size(), pushed.size());
  ASSERT_GT(Peak(pushed), 0.1f);
  for (std::size_t i = 0; i < pushed.size(); ++i) {
    ASSERT_NEAR(device.samples[i], pushed[i], 1e-4f) << "sample " << i << " of " << pushed.size();
  }
  EXPECT_EQ(device.voices.activeVoices(), 0);
}

class VoiceMixerLive : public AudioFixture {
 protected:
  void SetUp() override {
    source.clip = synth::Tone(synth::Waveform::Sine, 440, 1.0f, 0.5f, 44100);
    source.loop = true;
  }
  PulledDevice& device = audio.SetDevice(std::make_unique<PulledDevice>());
};

TEST_F(VoiceMixerLive, AFramesSoundStartsAtTheNextBufferAndCarriesOnWithoutFrames) {
  device.Pull(480);
  EXPECT_EQ(Peak(device.samples), 0.0f);
  source.Play();
  h.Step(1);
  device.samples.clear();
  device.Pull(480);
  EXPECT_GT(Peak(std::span<const float>(device.samples).first(20)), 0.0f) << "heard from the first sample";
  EXPECT_EQ(device.lastStamp, device.stamp) << "the buffer took the frame that played it";
  // No frame for half a second: the sound goes on.
  for (int i = 0; i < 46; ++i) device.Pull(480);
  EXPECT_GT(Peak(std::span<const float>(device.samples).last(480)), 0.4f);
  EXPECT_EQ(device.lastStamp, 0) << "nothing new was handed over";
}

TEST_F(VoiceMixerLive, ASoundThatEndsInTheFramesStillPlaysToItsEndOnTheSoundThread) {
  // Two frames of a steady level; the sound thread runs four frames behind the frames.
  auto clip = AudioClip::Create("steady", 2 * kFrame, 1, 44100);
  std::fill(clip->data().begin(), clip->data().end(), 0.5f);
  source.loop = false;
  source.clip = clip;
  source.Play();
  h.Step(4);
  EXPECT_FALSE(source.isPlaying());
  device.Pull(4 * kFrame);
  const auto heard =
      std::count_if(device.samples.begin(), device.samples.end(), [](float v) { return v > 0.4f; });
  EXPECT_EQ(heard, 2 * 2 * kFrame) << "every frame of the clip, both channels";
}

TEST_F(VoiceMixerLive, GroupVolumesAndMuteReachTheVoices) {
  source.group = AudioGroup::Voice;
  source.Play();
  const struct {
    float voice;
    bool muted;
    float peak;
  } cases[] = {{1, false, 0.5f}, {0.5f, false, 0.25f}, {0.5f, true, 0}, {0, false, 0}, {1, false, 0.5f}};
  for (const auto& c : cases) {
    audio.SetGroupVolume(AudioGroup::Voice, c.voice);
    audio.SetGroupVolume(AudioGroup::Effects, 0);  // another group's volume changes nothing here
    audio.SetMuted(c.muted);
    h.Step(1);
    device.samples.clear();
    device.Pull(kFrame);
    EXPECT_NEAR(Peak(device.samples), c.peak, 0.01f) << c.voice << (c.muted ? " muted" : "");
  }
}

TEST_F(VoiceMixerLive, ClipsLetGoOfComeBackToTheFrameThread) {
  std::weak_ptr<AudioClip> watched;
  {
    auto shot = synth::Tone(synth::Waveform::Sine, 440, 0.02f, 0.5f, 44100);
    watched = shot;
    source.PlayOneShot(shot);
  }
  h.Step(1);
  device.Pull(kFrame);  // plays it to its end: the mixer lets go of it
  EXPECT_FALSE(watched.expired()) << "not freed on the sound thread";
  h.Step(1);  // the next hand-over brings it back, and the frame thread drops it
  device.Pull(480);
  h.Step(1);
  EXPECT_TRUE(watched.expired());
}

TEST(VoiceMixer, FrameAndSoundThreadsRunSideBySideAndEveryClipComesBack) {
  VoiceMixer voices(48000);
  auto clip = synth::Tone(synth::Waveform::Sine, 440, 0.05f, 0.5f, 48000);
  std::atomic<bool> done{false};
  std::thread sound([&] {
    std::vector<float> block(960);
    while (!done.load()) voices.Render(block);
  });
  for (int frame = 0; frame < 2000; ++frame) {
    const int voice = frame % VoiceMixer::kMaxVoices;
    voices.Send(
        {.type = VoiceMixer::Command::Type::Start, .voice = voice, .clip = clip, .playing = {.gain = 0.1f}});
    if (frame % 3 == 0) voices.Send({.type = VoiceMixer::Command::Type::Stop, .voice = voice});
    voices.Publish(frame + 1);
  }
  done = true;
  sound.join();
  for (int voice = 0; voice < VoiceMixer::kMaxVoices; ++voice) {
    voices.Send({.type = VoiceMixer::Command::Type::Stop, .voice = voice});
  }
  voices.Publish(1);
  std::vector<float> block(960);
  voices.Render(block);
  EXPECT_EQ(voices.activeVoices(), 0);
  // What the last buffers let go of comes back over the next hand-overs, a vector's worth at a time.
  for (int i = 0; i < 3; ++i) {
    voices.Render(block);
    voices.Publish(0);
  }
  EXPECT_EQ(clip.use_count(), 1) << "every reference the sound thread held came back";
}

}  // namespace
}  // namespace platform
