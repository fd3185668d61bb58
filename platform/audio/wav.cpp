// RIFF/WAVE parsing and 16-bit writing. Chunks other than "fmt " and "data" are skipped.
#include "platform/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/audio/finite_samples.h"
#include "platform/core/file_read.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Turns WAV bytes into float clips and writes clips back as 16-bit PCM. LoadWav reads the whole
// file and passes it to ParseWav, which walks the chunks in order: a 'fmt ' chunk has to be
// checked and kept before a 'data' chunk can be measured and decoded, and the first 'data' chunk
// ends the walk. Format errors go through Fail, which logs them and gives nullptr. SaveWav builds
// header and samples in memory before a single write. Integers are put together byte by byte, so
// the host's byte order does not matter.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Little-endian, with no bounds check: the caller makes sure four bytes are there. The bytes 44 AC
// 00 00 (hex) give 44100.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Compares exactly four bytes, which the caller has checked are present.
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

void PutU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void PutU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// One sample as a float in [-1, 1].
float Decode(const std::uint8_t* p, const Format& f) {
  // Float formats are switched on as negative widths, so 32-bit float (-32) and 32-bit PCM (32)
  // get separate cases.
  switch (f.tag == kFormatFloat ? -f.bits : f.bits) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.0f;
    case 24: {
      // The three bytes fill the top of the word, so that shifting back down by 8 copies the sign:
      // FF FF FF becomes -256, then -1.
      std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                 static_cast<std::uint32_t>(p[1]) << 16 |
                                                 static_cast<std::uint32_t>(p[2]) << 24);
      return static_cast<float>(v >> 8) / 8388608.0f;
    }
    case 32: {
      std::int32_t v =
          static_cast<std::int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
      return static_cast<float>(static_cast<double>(v) / 2147483648.0);
    }
    case -32: {
      std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
      float v;
      std::memcpy(&v, &bits, sizeof v);
      // Float files may hold overshoots beyond full scale; callers are promised [-1, 1].
      return SpeakerSample(v);
    }
  }
  return 0.0f;
}

// What is wrong with the format, or nothing.
std::optional<std::string> CheckFormat(const Format& f) {
  if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
    return fmt::format("unsupported sample format {} (PCM and float only)", f.tag);
  }
  if (f.tag == kFormatPcm && f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32) {
    return fmt::format("unsupported {}-bit PCM", f.bits);
  }
  if (f.tag == kFormatFloat && f.bits != 32) return fmt::format("unsupported {}-bit float", f.bits);
  if (f.channels != 1 && f.channels != 2) return fmt::format("{} channels (mono or stereo only)", f.channels);
  if (f.rate <= 0) return fmt::format("bad sample rate {}", f.rate);
  return std::nullopt;
}

std::shared_ptr<AudioClip> Fail(const std::string& name, const std::string& why) {
  Log::Error(fmt::format("LoadWav: '{}': {}", name, why));
  return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> ParseWav(std::span<const std::uint8_t> b, const std::string& name) {
  // The length is tested first, because Tag would otherwise read past the end of a short buffer.
  if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return Fail(name, "not a RIFF/WAVE file");
  std::optional<Format> format;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    const std::size_t left = b.size() - body;
    if (Tag(b, at, "fmt ")) {
      // Both the claimed size and the bytes really present must cover the fields read below.
      if (size < 16 || left < 16) return Fail(name, "the 'fmt ' chunk is too short");
      // A rate too large for int turns negative here, and CheckFormat refuses it. The byte rate
      // and block size in between are not read; the frame size is worked out from channels and
      // bits.
      Format f{U16(b, body), U16(b, body + 2), static_cast<int>(U32(b, body + 4)), U16(b, body + 14)};
      // The extensible tag says nothing about the samples themselves, so the real one must replace
      // it before CheckFormat.
      if (f.tag == kFormatExtensible) {
        if (size < 40 || left < 40) return Fail(name, "the extensible 'fmt ' chunk is too short");
        f.tag = U16(b, body + 24);  // the first two bytes of the sub-format GUID
      }
      if (auto problem = CheckFormat(f)) return Fail(name, *problem);
      format = f;
    } else if (Tag(b, at, "data")) {
      if (!format) return Fail(name, "the 'data' chunk comes before any 'fmt ' chunk");
      std::size_t bytes = size;
      if (bytes > left) {
        // Writers that were cut off leave the size unpatched; the samples present are still good.
        Log::Warning(
            fmt::format("LoadWav: '{}': the 'data' chunk claims {} bytes, {} are present", name, size, left));
        bytes = left;
      }
      const std::size_t frameBytes = static_cast<std::size_t>(format->channels * format->bits / 8);
      // A partial frame at the end is dropped: 10 bytes of 16-bit stereo, 4 bytes a frame, give 2
      // frames.
      const std::size_t frames = bytes / frameBytes;
      if (frames == 0) return Fail(name, "no samples");
      if (frames > static_cast<std::size_t>(INT32_MAX)) return Fail(name, "too long");
      auto clip = AudioClip::Create(name, static_cast<int>(frames), format->channels, format->rate);
      if (!clip) return nullptr;
      const std::size_t sampleBytes = static_cast<std::size_t>(format->bits / 8);
      std::span<float> out = clip->data();
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = Decode(&b[body + i * sampleBytes], *format);
      return clip;
    }
    // Chunks start on even offsets, so an odd size is followed by a pad byte: a 5-byte chunk with
    // its body at 20 puts the next one at 26.
    at = body + size + (size & 1u);
  }
  return Fail(name, format ? "no 'data' chunk" : "no 'fmt ' chunk");
}

std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path) {
  const FileRead file = ReadWholeFile(path, kMaxWavBytes);
  if (!file.ok) return Fail(path.string(), file.error);
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
  auto clip = ParseWav(std::span(data, file.bytes.size()), path.string());
  // The full path served for the log messages; the clip keeps just the file name without its
  // extension.
  if (clip) clip->name = path.stem().string();
  return clip;
}

std::array<std::uint8_t, 44> WavHeader16(int channels, int sampleRate, std::uint32_t dataBytes) {
  std::array<std::uint8_t, 44> h{};
  std::uint8_t* p = h.data();
  std::memcpy(p, "RIFF", 4);
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes, hence 36 plus
  // the samples.
  PutU32(p + 4, 36 + dataBytes);
  std::memcpy(p + 8, "WAVEfmt ", 8);
  PutU32(p + 16, 16);
  PutU16(p + 20, kFormatPcm);
  PutU16(p + 22, static_cast<std::uint16_t>(channels));
  PutU32(p + 24, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second, at 2 bytes a sample: 44100 Hz stereo gives 176400.
  PutU32(p + 28, static_cast<std::uint32_t>(sampleRate * channels * 2));
  PutU16(p + 32, static_cast<std::uint16_t>(channels * 2));
  PutU16(p + 34, 16);
  std::memcpy(p + 36, "data", 4);
  PutU32(p + 40, dataBytes);
  return h;
}

// Scaling by 32767 keeps +1 within 16 bits, and -1 becomes -32767. A sample of 0.5 scales to
// 16383.5 and rounds to 16384, which Decode reads back as 0.5.
std::int16_t ToPcm16(float sample) {
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

bool SaveWav(const std::filesystem::path& path, const AudioClip& clip) {
  std::span<const float> data = clip.data();
  // 44 bytes of header, then 2 for each sample of each channel, in the interleaved order the clip
  // holds them.
  std::vector<std::uint8_t> bytes(44 + data.size() * 2);
  const auto header =
      WavHeader16(clip.channels(), clip.frequency(), static_cast<std::uint32_t>(data.size() * 2));
  std::copy(header.begin(), header.end(), bytes.begin());
  for (std::size_t i = 0; i < data.size(); ++i) {
    PutU16(&bytes[44 + 2 * i], static_cast<std::uint16_t>(ToPcm16(data[i])));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    Log::Error(fmt::format("SaveWav: cannot write '{}'", path.string()));
    return false;
  }
  return true;
}

}  // namespace platform
