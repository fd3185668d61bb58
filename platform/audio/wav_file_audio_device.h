// WavFileAudioDevice: writes the mixer's output to a 16-bit stereo WAV file, for tests and for recording a
// session. The header's sizes are patched when the device closes.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/audio/audio_device.h"

namespace platform {

class WavFileAudioDevice final : public AudioDevice {
 public:
  // Opens (truncates) `path`; when that fails the error is logged and the output is discarded.
  explicit WavFileAudioDevice(const std::filesystem::path& path, int sampleRate = 44100);
  ~WavFileAudioDevice() override;

  int sampleRate() const override { return rate_; }
  void Push(std::span<const float> stereo) override;

  bool isOpen() const { return file_ != nullptr; }
  std::int64_t framesWritten() const { return frames_; }
  // Patches the header and closes the file; later pushes are discarded.
  void Close();

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  std::unique_ptr<std::FILE, FileCloser> file_;
  std::filesystem::path path_;
  int rate_;
  std::int64_t frames_ = 0;
  // Conversion buffer, so pushing allocates nothing.
  std::array<std::uint8_t, 4096> bytes_{};
};

}  // namespace platform
