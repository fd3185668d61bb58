// Streams pushed output to disk as 16-bit PCM.
#include "platform/audio/wav_file_audio_device.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/wav.h"
#include "platform/core/log.h"

namespace platform {

// Converts pushed stereo floats to 16-bit samples in a fixed buffer and appends them to a file
// behind a provisional header. The frame count grows with each batch written, and Close uses it to
// rewrite the header. A null file marks the device as closed or never opened, which turns Push and
// Close into no-ops.
WavFileAudioDevice::WavFileAudioDevice(const std::filesystem::path& path, int sampleRate)
    : path_(path), rate_(sampleRate) {
  file_.reset(std::fopen(path.c_str(), "wb"));
  if (!file_) {
    Log::Error(fmt::format("WavFileAudioDevice: cannot open '{}' for writing", path.string()));
    return;
  }
  // Sizes of 0 until Close patches them.
  const auto header = WavHeader16(2, rate_, 0);
  std::fwrite(header.data(), 1, header.size(), file_.get());
}

WavFileAudioDevice::~WavFileAudioDevice() {
  Close();
}

void WavFileAudioDevice::Push(std::span<const float> stereo) {
  if (!file_) return;
  // Drops an unpaired last sample, so every batch holds whole frames: 5000 samples go out as 2048,
  // 2048 and 904.
  stereo = stereo.first(stereo.size() & ~std::size_t{1});
  while (!stereo.empty()) {
    const std::size_t n = std::min(stereo.size(), bytes_.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
      const auto v = static_cast<std::uint16_t>(ToPcm16(stereo[i]));
      bytes_[2 * i] = static_cast<std::uint8_t>(v);
      bytes_[2 * i + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    if (std::fwrite(bytes_.data(), 1, 2 * n, file_.get()) != 2 * n) {
      Log::Error(
          fmt::format("WavFileAudioDevice: writing '{}' failed; the rest is discarded", path_.string()));
      // Closing here still writes a header that counts the batches completed so far.
      Close();
      return;
    }
    frames_ += static_cast<std::int64_t>(n / 2);
    stereo = stereo.subspan(n);
  }
}

void WavFileAudioDevice::Close() {
  if (!file_) return;
  // A frame is two channels of two bytes.
  const auto header = WavHeader16(2, rate_, static_cast<std::uint32_t>(frames_ * 4));
  if (std::fseek(file_.get(), 0, SEEK_SET) != 0 ||
      std::fwrite(header.data(), 1, header.size(), file_.get()) != header.size()) {
    Log::Error(fmt::format("WavFileAudioDevice: could not finish the header of '{}'", path_.string()));
  }
  file_.reset();
}

}  // namespace platform
