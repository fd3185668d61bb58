// VoiceMixer: mixing on the sound thread. The engine's frame describes what plays as voice commands (start a
// clip at a position, change a voice's gain, rate or pause, stop it); the sound thread takes them at its next
// buffer and mixes the voices itself. A sound thus starts within one device buffer of the frame that played
// it, and goes on smoothly however late the next frame is (a minimised window runs a few frames a second).
//
// The frame thread never waits for the sound thread: the sound thread only tries the lock, and when the
// frame thread holds it (for the moment of a hand-over) it takes the commands at its next buffer. Clips the
// sound thread lets go of are handed back to the frame thread, so the sound thread frees no memory.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

class VoiceMixer {
 public:
  static constexpr int kMaxVoices = 1152;

  // How a voice plays: clip frames per output frame, gain, looping and pause.
  struct Playing {
    double step = 1;
    float gain = 1;
    bool loop = false;
    bool paused = false;
    friend bool operator==(const Playing&, const Playing&) = default;
  };

  struct Command {
    enum class Type : std::uint8_t { Start, Update, Stop };
    Type type = Type::Stop;
    int voice = 0;
    // Start: the clip, and the clip frame it starts from.
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    // Start and Update.
    Playing playing;
  };

  explicit VoiceMixer(int outputRate);
  VoiceMixer(const VoiceMixer&) = delete;
  VoiceMixer& operator=(const VoiceMixer&) = delete;

  int outputRate() const { return rate_; }

  // Frame thread: queues a command until the next Publish. A voice outside 0..kMaxVoices-1 is ignored.
  void Send(Command command);
  // Frame thread: hands the queued commands over, stamped with `stamp` (any clock of the caller's; the
  // stamp of the oldest batch with a start comes back from Render), and drops the clips handed back.
  void Publish(std::int64_t stamp);

  // Sound thread: overwrites `out` (interleaved stereo) with the voices, clamped to [-1, 1], after taking
  // the commands handed over. Returns the stamp of the oldest batch taken that started a voice, else 0.
  std::int64_t Render(std::span<float> out);

  // Voices sounding after the last Render (for tests).
  int activeVoices() const { return active_; }

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    Playing playing;
  };

  void Apply(Command& command);
  void Retire(Voice& voice);

  int rate_;
  // Frame thread only.
  std::vector<Command> outgoing_;
  std::vector<std::shared_ptr<AudioClip>> released_;
  bool outgoingStarts_ = false;
  // Under the lock.
  std::mutex lock_;
  std::vector<Command> handedOver_;
  std::vector<std::shared_ptr<AudioClip>> handedBack_;
  std::int64_t handedOverStamp_ = 0;
  // Sound thread only.
  std::vector<Command> taken_;
  std::vector<std::shared_ptr<AudioClip>> retired_;
  std::vector<Voice> voices_;
  int active_ = 0;
};

}  // namespace platform
