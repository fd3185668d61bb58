// ClipMaker: one worker thread that makes generated clips in the order they were asked for, so building a
// scene does not wait for sound synthesis. A clip read before its turn is made at once by the reader.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace platform {

class ClipMaker {
 public:
  // Hands `clip` (made later) to the worker; where there are no threads (the web page) the first read makes
  // it.
  static void Queue(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace platform
