// WAV reading (formats, bad files) and writing (SaveWav and the file device's patched header).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/wav.h"
#include "platform/audio/wav_file_audio_device.h"
#include "tests/case_name.h"
#include "tests/platform/audio/audio_test_util.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds WAV files byte by byte in memory, parses them and compares the resulting clip, or the
// logged error, with a table of cases. Put appends numbers and tags, MakeWav assembles them into a
// whole file, and the bad cases are either odd parameters to MakeWav or a good file cut short. The
// last tests go through real files in the temporary directory: they write with the file device or
// SaveWav and read the result back.
void Put(Bytes& b, std::uint32_t v, int size) {
  // Low byte first, as WAV stores numbers: 0x1234 with size 2 becomes 34 12. The size must not
  // exceed 4, the width of v.
  for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters and no terminator, so a short tag needs its padding space, as in
// "fmt ".
void Put(Bytes& b, const char* tag) {
  b.insert(b.end(), tag, tag + 4);
}

// A WAV file with a plain 16-byte 'fmt ' chunk (or an extensible one) and the given sample bytes.
Bytes MakeWav(std::uint16_t format, int channels, int rate, int bits, const Bytes& samples,
              bool extensible = false) {
  Bytes fmt;
  // An extensible file carries a marker here and its real format further on, in the extension.
  Put(fmt, extensible ? 0xFFFEu : format, 2);
  Put(fmt, static_cast<std::uint32_t>(channels), 2);
  Put(fmt, static_cast<std::uint32_t>(rate), 4);
  // Bytes per second, then bytes per frame: 16-bit stereo at 22050 gives 88200 and 4.
  Put(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
  Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
  Put(fmt, static_cast<std::uint32_t>(bits), 2);
  if (extensible) {
    // The extension's size: 2 bytes of valid bits, 4 of channel mask and a 16-byte sub-format.
    Put(fmt, 22, 2);
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    Put(fmt, 0, 4);
    // The first two bytes of the sub-format hold the real format; the resize fills its other 14
    // with zeros, which brings the chunk to 40 bytes.
    Put(fmt, format, 2);
    fmt.resize(40, 0);
  }
  Bytes b;
  Put(b, "RIFF");
  // Counts everything after this field: the WAVE tag, the three chunk headers of 8 bytes, the fmt
  // body and the samples. With 2 sample bytes and a plain fmt that is 46, for a file of 54.
  Put(b, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + 8 + samples.size()), 4);
  Put(b, "WAVE");
  Put(b, "LIST");  // a chunk readers must skip
  Put(b, 0, 4);
  Put(b, "fmt ");
  Put(b, static_cast<std::uint32_t>(fmt.size()), 4);
  b.insert(b.end(), fmt.begin(), fmt.end());
  Put(b, "data");
  Put(b, static_cast<std::uint32_t>(samples.size()), 4);
  b.insert(b.end(), samples.begin(), samples.end());
  return b;
}

Bytes Floats(std::initializer_list<float> values) {
  Bytes b;
  for (float v : values) {
    std::uint32_t u;
    // Copies the bit pattern, not the value, so that Put can write the float's own bytes in file
    // order.
    std::memcpy(&u, &v, 4);
    Put(b, u, 4);
  }
  return b;
}

// The label serves twice, as the clip name given to ParseWav and as the source of the test's name.
// Expected samples are interleaved.
struct FormatCase {
  const char* what;
  Bytes file;
  int channels;
  int rate;
  std::vector<float> expected;
};

class AudioWavFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(AudioWavFormats, ReadsSamplesAsFloats) {
  const FormatCase& c = GetParam();
  auto clip = ParseWav(c.file, c.what);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), c.channels);
  EXPECT_EQ(clip->frequency(), c.rate);
  ASSERT_EQ(clip->data().size(), c.expected.size());
  for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip->data()[i], c.expected[i], 1e-6f) << i;
}

// Integers are scaled by their full range: the 16-bit 0x4000 is 16384 / 32768 = 0.5, and the
// 24-bit 0xC00000 is -0.5. 8-bit samples are unsigned around 128, so 0xC0 gives (192 - 128) / 128
// = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Audio, AudioWavFormats,
    ::testing::Values(
        FormatCase{"pcm16 mono",
                   MakeWav(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0x80, 0xFF, 0x7F}),
                   1,
                   8000,
                   {0.5f, -1.0f, 32767 / 32768.0f}},
        FormatCase{"float stereo",
                   MakeWav(3, 2, 22050, 32, Floats({0.25f, -0.75f, 1.0f, 0.0f})),
                   2,
                   22050,
                   {0.25f, -0.75f, 1.0f, 0.0f}},
        FormatCase{"extensible float", MakeWav(3, 1, 48000, 32, Floats({0.125f}), true), 1, 48000, {0.125f}},
        FormatCase{"float overshoots clamped",
                   MakeWav(3, 1, 48000, 32, Floats({1.5f, -3.0f, 1e30f})),
                   1,
                   48000,
                   {1.0f, -1.0f, 1.0f}},
        FormatCase{"pcm24", MakeWav(1, 1, 44100, 24, {0x00, 0x00, 0xC0}), 1, 44100, {-0.5f}},
        FormatCase{"pcm8", MakeWav(1, 1, 11025, 8, {0x80, 0xC0}), 1, 11025, {0.0f, 0.5f}}),
    [](const auto& info) { return ::test::CaseName(info.param.what); });

struct BadCase {
  const char* what;
  Bytes file;
  const char* error;
};

class AudioWavBadFiles : public ::testing::TestWithParam<BadCase> {};

TEST_P(AudioWavBadFiles, GiveNullAndSayWhy) {
  const BadCase& c = GetParam();
  // Without this, a message left by an earlier case could satisfy the check below.
  Log::Clear();
  EXPECT_EQ(ParseWav(c.file, "bad.wav"), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, std::string("LoadWav: 'bad.wav': ") + c.error)) << c.what;
}

// Meant for cutting: a size beyond the end would append zeros instead.
Bytes Truncate(Bytes b, std::size_t size) {
  b.resize(size);
  return b;
}

Bytes WithoutData(Bytes b) {
  // Drops the data chunk's 8-byte header and 2 bytes of samples, so it fits only files holding a
  // single 16-bit mono sample, such as kGood.
  b.resize(b.size() - 8 - 2);
  return b;
}

// Its layout sets the cut points used below: RIFF header to byte 12, the empty LIST chunk to 20,
// the fmt header to 28 and its body to 44. Cutting at 20 leaves no fmt chunk; cutting at 30 leaves
// 2 bytes of its body.
const Bytes kGood = MakeWav(1, 1, 8000, 16, {0x00, 0x40});

INSTANTIATE_TEST_SUITE_P(
    Audio, AudioWavBadFiles,
    ::testing::Values(
        BadCase{"empty", {}, "not a RIFF/WAVE file"},
        BadCase{"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE file"},
        BadCase{"adpcm", MakeWav(2, 1, 8000, 4, {0x00}), "unsupported sample format 2 (PCM and float only)"},
        BadCase{"12-bit", MakeWav(1, 1, 8000, 12, {0x00, 0x00}), "unsupported 12-bit PCM"},
        BadCase{"64-bit float", MakeWav(3, 1, 8000, 64, Bytes(8)), "unsupported 64-bit float"},
        BadCase{"3 channels", MakeWav(1, 3, 8000, 16, Bytes(6)), "3 channels (mono or stereo only)"},
        BadCase{"rate 0", MakeWav(1, 1, 0, 16, Bytes(2)), "bad sample rate 0"},
        BadCase{"no samples", MakeWav(1, 1, 8000, 16, {}), "no samples"},
        BadCase{"no fmt", Truncate(kGood, 20), "no 'fmt ' chunk"},
        BadCase{"cut in fmt", Truncate(kGood, 30), "the 'fmt ' chunk is too short"},
        BadCase{"no data", WithoutData(kGood), "no 'data' chunk"}),
    [](const auto& info) { return ::test::CaseName(info.param.what); });

class AudioWavFiles : public ::testing::Test {
 protected:
  std::filesystem::path Path(const char* name) {
    auto p = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
    // Noted before the file exists, so it is cleaned up even if the test stops early. Removing a
    // path that was never created is not an error.
    made_.push_back(p);
    return p;
  }
  ~AudioWavFiles() override {
    for (const auto& p : made_) std::filesystem::remove(p);
  }
  static Bytes Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static std::uint32_t U32(const Bytes& b, std::size_t at) {
    // The top byte is cast before the shift because a promoted int would overflow from 128 up. The
    // caller must make sure that four bytes exist at the offset.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
  }

  std::vector<std::filesystem::path> made_;
};

TEST_F(AudioWavFiles, FileDeviceWritesAValidStereoFileWhoseHeaderMatchesItsSize) {
  const auto path = Path("device.wav");
  std::vector<float> pushed;
  // A ramp from -1.0 to 0.99 that repeats every 200 samples. With the two overshoots that makes
  // 3002 samples, or 1501 stereo frames.
  for (int i = 0; i < 3000; ++i) pushed.push_back(static_cast<float>(i % 200) / 100.0f - 1.0f);
  pushed.push_back(1.5f);  // clamped
  pushed.push_back(-1.5f);
  {
    // The inner scope destroys the device before the file is read, so the sizes checked below are
    // those of a finished file.
    WavFileAudioDevice device(path, 22050);
    ASSERT_TRUE(device.isOpen());
    // Two pushes of unequal size, 500 and 1001 frames, check that the count adds up across calls.
    device.Push(std::span(pushed).first(1000));
    device.Push(std::span(pushed).subspan(1000));
    EXPECT_EQ(device.framesWritten(), 1501);
  }
  const Bytes file = Read(path);
  // A 44-byte header, then 4 bytes a frame: two channels of 16 bits. The size at offset 4 leaves
  // out the first 8 bytes, and the one at offset 40 covers the samples alone.
  ASSERT_EQ(file.size(), 44u + 1501u * 4u);
  EXPECT_EQ(U32(file, 4), file.size() - 8);
  EXPECT_EQ(U32(file, 40), 1501u * 4u);

  auto clip = LoadWav(path);
  ASSERT_NE(clip, nullptr);
  // The clip is named after the file, without its directory and extension.
  EXPECT_EQ(clip->name, std::to_string(::getpid()) + "-device");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  ASSERT_EQ(clip->samples(), 1501);
  for (std::size_t i = 0; i < pushed.size(); ++i) {
    // Two 16-bit steps of tolerance cover the rounding and full scale, where the largest 16-bit
    // value is 32767 / 32768.
    EXPECT_NEAR(clip->data()[i], std::clamp(pushed[i], -1.0f, 1.0f), 2.0f / 32768) << i;
  }
}

TEST_F(AudioWavFiles, MissingAndCutOffFiles) {
  Log::Clear();
  EXPECT_EQ(LoadWav(Path("missing.wav")), nullptr);
  EXPECT_TRUE(
      test::LoggedContaining(LogLevel::Error, "missing.wav': cannot open: No such file or directory"));

  // A writer that died before patching its header: the samples present still load.
  auto clip = AudioClip::Create("cut", 100, 1, 8000);
  const auto path = Path("cut.wav");
  ASSERT_TRUE(SaveWav(path, *clip));
  Bytes file = Read(path);
  // Overwrites the data chunk's size with the largest 32-bit value, though just 200 bytes of
  // samples follow. The reader has to go by what is there and warn instead of failing.
  file[40] = file[41] = file[42] = file[43] = 0xFF;
  auto loaded = ParseWav(file, "cut");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->samples(), 100);
  EXPECT_TRUE(test::LoggedContaining(LogLevel::Warning, "the 'data' chunk claims"));
}

}  // namespace
}  // namespace platform
