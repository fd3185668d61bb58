// The house as the player sees it, in the window: the room stands around the pet from the first frame of
// the camera's swing, each touch type poses the pet its own way, the pet's mouth moves while it repeats
// what it heard, and the resting room (in the window and in the headless capture) still matches its
// reference picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "platform/audio/wav.h"
#include "platform/core/scene_registry.h"
#include "platform/render/camera.h"
#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/image_compare.h"

namespace e2e {
namespace {

// These runs draw for half a minute; a few rasteriser threads leave the machine to the tests beside them.
const std::vector<std::pair<std::string, std::string>> kFewThreads{{"LP_NUM_THREADS", "3"}};

const std::filesystem::path kReferences = std::filesystem::path(POMPOM_SOURCE_DIR) / "tests/e2e/reference";

// Screen points of the pet's parts once the house has settled.
struct PetPoints {
  platform::Vec2 head, belly, leftFoot, mouth;
  platform::Rgba8 clear;
};

PetPoints SettledPet() {
  platform::testing::Harness h;
  EXPECT_TRUE(h.LoadScene("GameScene"));
  h.StepSeconds(7);
  PetPoints p{h.ScreenPointOf("Head"),
              h.ScreenPointOf("Belly"),
              h.ScreenPointOf("LeftFeet"),
              h.ScreenPointOf("Mouth"),
              {}};
  if (platform::Camera* camera = platform::Camera::main(h.engine()))
    p.clear = platform::ToRgba8(camera->backgroundColor);
  return p;
}

std::string At(platform::Vec2 p, float dx = 0) {
  return std::to_string(static_cast<int>(p.x + dx)) + " " + std::to_string(static_cast<int>(p.y));
}

platform::Image Load(const std::filesystem::path& file) {
  std::optional<platform::Image> image = platform::LoadPng(file);
  EXPECT_TRUE(image) << file;
  return image ? *image : platform::Image();
}

// The share of a picture's pixels that are the clear colour: the room leaves no empty space around itself.
double ClearShare(const platform::Image& image, platform::Rgba8 clear) {
  int same = 0;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) same += PixelDistance(image.GetPixel(x, y), clear) <= 2;
  }
  return same / (static_cast<double>(image.width() / 4) * (image.height() / 4));
}

TEST(HouseLook, TheHeadlessCaptureStillDrawsTheRoomRecognisably) {
  // Headless captures draw flat silhouettes; the room, its furniture and the pet keep their shapes there.
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene("GameScene"));
  h.StepSeconds(7);
  const platform::Image picture = platform::Camera::main(h.engine())->Render(320, 180);
  EXPECT_TRUE(MatchesReference(picture, kReferences / "house_software.png"));
}

TEST(HouseLook, EntranceRestAndEveryTouchTypeLookTheirOwnWay) {
  if (!platform::SceneRegistry::Global().Has("GameScene")) GTEST_SKIP() << "the house is not built yet";
  const PetPoints pet = SettledPet();
  TempFolder folder("house-look");
  const auto shot = [&](const std::string& name) { return (folder / (name + ".png")).string(); };
  std::string script = "scene GameScene\nseconds 0.7\nscreenshot " + shot("entrance") + "\n" +
                       "seconds 6.5\nscreenshot " + shot("rest") + "\n";
  const auto touch = [&](const std::string& name, const std::string& commands, double hold = 0.4) {
    script += commands + "seconds " + std::to_string(hold) + "\nscreenshot " + shot(name) + "\nseconds 1.8\n";
  };
  touch("head", "tap " + At(pet.head) + "\n");
  touch("belly", "tap " + At(pet.belly) + "\n");
  touch("feet", "tap " + At(pet.leftFoot) + "\n");
  touch("headSwipe",
        "down " + At(pet.head, -60) + "\nmove " + At(pet.head, 60) + "\nup " + At(pet.head, 60) + "\n");
  touch("bellySwipe",
        "down " + At(pet.belly, -60) + "\nmove " + At(pet.belly, 60) + "\nup " + At(pet.belly, 60) + "\n");
  std::string taps;
  for (int i = 0; i < 6; ++i) taps += "tap " + At(pet.head) + "\nframes 3\n";
  touch("multiHead", taps, 0.9);
  const RunResult r =
      RunPompom(folder, "--script " + folder.Write("look.txt", script).string(), {}, kFewThreads);
  ASSERT_EQ(r.code, 0) << r.output;

  const platform::Image entrance = Load(shot("entrance")), rest = Load(shot("rest"));
  ASSERT_FALSE(entrance.empty() || rest.empty());
  EXPECT_LT(ClearShare(entrance, pet.clear), 0.01) << "the opening shows empty space around the room";
  EXPECT_LT(ClearShare(rest, pet.clear), 0.01);
  EXPECT_GT(ChangedShare(entrance, rest, {0, 0, 1280, 720}, 30), 0.2) << "the camera swings in from afar";

  // The pet's part of the screen: from below its feet to above its ears (below the first-run hint, which the
  // first touch takes away).
  const int left = static_cast<int>(pet.belly.x) - 200;
  const PixelRect petArea{left, static_cast<int>(pet.leftFoot.y) - 60, 400,
                          static_cast<int>(pet.head.y - pet.leftFoot.y) + 190};
  const char* poses[] = {"head", "belly", "feet", "headSwipe", "bellySwipe", "multiHead"};
  std::map<std::string, platform::Image> shots;
  for (const char* name : poses) {
    shots[name] = Load(shot(name));
    EXPECT_GT(ChangedShare(shots[name], rest, petArea, 30), 0.01) << name << " looks like the pet at rest";
  }
  for (std::size_t i = 0; i < std::size(poses); ++i) {
    for (std::size_t k = i + 1; k < std::size(poses); ++k) {
      EXPECT_GT(ChangedShare(shots[poses[i]], shots[poses[k]], petArea, 30), 0.01)
          << poses[i] << " and " << poses[k] << " pose the pet alike";
    }
  }
  EXPECT_GT(ChangedShare(shots["multiHead"], rest, petArea, 30),
            ChangedShare(shots["head"], rest, petArea, 30))
      << "patting the head again and again gets a bigger answer than one pat";

  EXPECT_TRUE(MatchesReference(Downscale(rest, 8), kReferences / "house_rest.png"));
}

// Pixels of the mouth's dark red around `centre` (the brown nose and the pale face do not count).
int MouthPixels(const platform::Image& image, platform::Vec2 centre) {
  int count = 0;
  for (int y = static_cast<int>(centre.y) - 30; y < static_cast<int>(centre.y) + 30; ++y) {
    for (int x = static_cast<int>(centre.x) - 30; x < static_cast<int>(centre.x) + 30; ++x) {
      const platform::Rgba8 p = image.GetPixel(x, y);
      count += p.r > 50 && p.r > 2.2 * p.g && p.r > p.b + 30;
    }
  }
  return count;
}

TEST(HouseLook, TheMouthOpensWithTheVoiceWhileThePetRepeats) {
  if (!platform::SceneRegistry::Global().Has("GameScene")) GTEST_SKIP() << "the house is not built yet";
  TempFolder folder("house-mouth");
  const auto wav = folder / "sentence.wav";
  const std::string speak = "espeak-ng -w '" + wav.string() + "' 'Hello little pet, how are you today?' 2>&1";
  if (std::system(speak.c_str()) != 0) GTEST_SKIP() << "espeak-ng is not installed (scripts/install-deps)";
  const auto clip = platform::LoadWav(wav);
  ASSERT_TRUE(clip);
  // Quiet while the house comes up, the sentence, then quiet while the pet repeats it.
  constexpr double kLeadIn = 6.0;
  constexpr int kSpeaking = 10;
  std::vector<float> feed(static_cast<std::size_t>(kLeadIn * kSpeakerRate), 0.0f);
  const double step = static_cast<double>(clip->frequency()) / kSpeakerRate;
  const std::span<const float> data = clip->data();
  for (double at = 0; at < static_cast<double>(clip->samples()); at += step) {
    feed.push_back(data[static_cast<std::size_t>(at) * static_cast<std::size_t>(clip->channels())]);
  }
  const double saidEnd = static_cast<double>(feed.size()) / kSpeakerRate;
  feed.resize(feed.size() + 6 * kSpeakerRate, 0.0f);
  ASSERT_TRUE(WriteFloats(folder / "microphone.raw", feed));

  // The pet answers about 0.8 s after the sentence ends and speaks for over a second: pictures from 1 s after
  // the end on.
  std::string script = "scene GameScene\nseconds " + std::to_string(kLeadIn - 1) + "\nscreenshot " +
                       (folder / "quiet.png").string() + "\nseconds " +
                       std::to_string(saidEnd - (kLeadIn - 1) + 1.0) + "\n";
  for (int i = 0; i < kSpeaking; ++i) {
    script += "screenshot " + (folder / ("speak" + std::to_string(i) + ".png")).string() + "\nseconds 0.08\n";
  }
  const RunResult r = RunPompom(folder, "--script " + folder.Write("mouth.txt", script).string(),
                                folder / "microphone.raw", kFewThreads);
  ASSERT_EQ(r.code, 0) << r.output;

  const PetPoints pet = SettledPet();
  const int quiet = MouthPixels(Load(folder / "quiet.png"), pet.mouth);
  int widest = 0, narrowest = 1 << 20;
  for (int i = 0; i < kSpeaking; ++i) {
    const int open = MouthPixels(Load(folder / ("speak" + std::to_string(i) + ".png")), pet.mouth);
    widest = std::max(widest, open);
    narrowest = std::min(narrowest, open);
  }
  EXPECT_GT(widest, quiet * 2 + 20) << "the mouth stays shut while the pet speaks (quiet " << quiet << ")";
  EXPECT_GT(widest, narrowest + 20) << "the mouth does not move with the voice";
}

}  // namespace
}  // namespace e2e
