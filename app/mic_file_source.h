// MicFileSource: `--mic-file FILE.wav` as the microphone. The file starts playing into the room when the game
// first starts recording, so a sentence in it is heard from its beginning however long the start-up takes;
// afterwards the room is quiet.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/simulated_capture_source.h"

namespace app {

class MicFileSource final : public platform::CaptureSource {
 public:
  MicFileSource(std::shared_ptr<const platform::AudioClip> clip, std::string deviceName);

  std::span<const std::string> devices() const override { return room_.devices(); }
  bool Open(std::string_view device, int rate) override;
  void Close() override { room_.Close(); }
  void Read(std::span<float> out, int rate) override { room_.Read(out, rate); }
  void Skip(double seconds) override { room_.Skip(seconds); }

 private:
  platform::SimulatedCaptureSource room_;
  std::shared_ptr<const platform::AudioClip> clip_;
  bool started_ = false;
};

}  // namespace app
