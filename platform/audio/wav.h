// WAV files: reading PCM (8, 16, 24 or 32-bit) and 32-bit float, mono or stereo, at any rate, and writing
// 16-bit PCM. Bad files give nullptr and a logged error that says what is wrong with them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/audio_clip.h"

namespace platform {

// The largest WAV file read: five minutes of 48 kHz stereo 32-bit float (a sentence for the microphone is
// seconds long; a bigger file is a mistake, or a device that never ends).
inline constexpr std::size_t kMaxWavBytes = std::size_t{5} * 60 * 48000 * 2 * 4;

// Reads a WAV file into a clip named after the file (without its extension). Only regular files of at most
// kMaxWavBytes are read.
std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);
// The same from the bytes of a file; `name` names the clip and the messages.
std::shared_ptr<AudioClip> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name);

// Writes `clip` as 16-bit PCM; false (logged) when the file cannot be written.
bool SaveWav(const std::filesystem::path& path, const AudioClip& clip);

// The 44-byte header of a 16-bit PCM file holding `dataBytes` bytes of samples.
std::array<std::uint8_t, 44> WavHeader16(int channels, int sampleRate, std::uint32_t dataBytes);
// A float sample in [-1, 1] (clamped) as 16-bit PCM.
std::int16_t ToPcm16(float sample);

}  // namespace platform
