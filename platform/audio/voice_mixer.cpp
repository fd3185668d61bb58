// The hand-over of voice commands between the frame and sound threads, and the sound thread's mix.
#include "platform/audio/voice_mixer.h"

#include <algorithm>

#include "platform/audio/clip_mix.h"
#include "platform/audio/finite_samples.h"

namespace platform {
namespace {

// Commands and clips in flight per hand-over before a vector has to grow.
constexpr std::size_t kReserved = 1024;

}  // namespace

VoiceMixer::VoiceMixer(int outputRate) : rate_(std::max(1, outputRate)), voices_(kMaxVoices) {
  outgoing_.reserve(kReserved);
  released_.reserve(kReserved);
  handedOver_.reserve(kReserved);
  handedBack_.reserve(kReserved);
  taken_.reserve(kReserved);
  retired_.reserve(kReserved);
}

void VoiceMixer::Send(Command command) {
  if (command.voice < 0 || command.voice >= kMaxVoices) return;
  if (command.type == Command::Type::Start) outgoingStarts_ = true;
  outgoing_.push_back(std::move(command));
}

void VoiceMixer::Publish(std::int64_t stamp) {
  {
    std::lock_guard guard(lock_);
    if (outgoingStarts_ && handedOverStamp_ == 0) handedOverStamp_ = stamp;
    for (Command& c : outgoing_) handedOver_.push_back(std::move(c));
    released_.swap(handedBack_);
  }
  outgoing_.clear();
  outgoingStarts_ = false;
  // The last references to clips nobody plays any more go here, on the frame thread.
  released_.clear();
}

std::int64_t VoiceMixer::Render(std::span<float> out) {
  std::int64_t stamp = 0;
  if (lock_.try_lock()) {
    taken_.swap(handedOver_);
    stamp = handedOverStamp_;
    handedOverStamp_ = 0;
    // Handed back only while there is room, so this never allocates; the rest waits for the next time.
    while (!retired_.empty() && handedBack_.size() < handedBack_.capacity()) {
      handedBack_.push_back(std::move(retired_.back()));
      retired_.pop_back();
    }
    lock_.unlock();
  }
  for (Command& c : taken_) Apply(c);
  taken_.clear();

  std::fill(out.begin(), out.end(), 0.0f);
  active_ = 0;
  for (Voice& v : voices_) {
    if (!v.clip) continue;
    ++active_;
    const Playing& p = v.playing;
    if (p.paused) continue;
    if (!MixClip(*v.clip, v.position, p.loop, p.step, p.gain, out)) Retire(v);
  }
  for (float& s : out) s = SpeakerSample(s);
  return stamp;
}

void VoiceMixer::Apply(Command& c) {
  Voice& v = voices_[static_cast<std::size_t>(c.voice)];
  switch (c.type) {
    case Command::Type::Start:
      Retire(v);
      v.clip = std::move(c.clip);
      v.position = c.position;
      [[fallthrough]];
    case Command::Type::Update:
      v.playing = c.playing;
      break;
    case Command::Type::Stop:
      Retire(v);
      break;
  }
}

void VoiceMixer::Retire(Voice& v) {
  if (!v.clip) return;
  if (retired_.size() < retired_.capacity()) {
    retired_.push_back(std::move(v.clip));
  } else {
    // Never reached in practice (a thousand clips let go of between two hand-overs); dropping the
    // reference here is still safe, only not free of the allocator.
    v.clip.reset();
  }
}

}  // namespace platform
