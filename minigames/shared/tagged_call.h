// How the lane games' objects reach each other without references: a named message to the object found by
// its tag, and a one-shot sound on the audio source of a tagged object.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/message_arg.h"

namespace platform {
class AudioClip;
class Engine;
}  // namespace platform

namespace minigames_shared {

// Sends `name` with `arg` to the first object tagged `tag`; nothing when the tag is empty or nobody has it.
void SendToTagged(platform::Engine& engine, std::string_view tag, std::string_view name,
                  platform::MessageArg arg = {});
// Plays `clip` once on the audio source of the object tagged `tag`; nothing when the tag is empty, the clip
// is missing or the object has no audio source.
void PlayOnTagged(platform::Engine& engine, std::string_view tag,
                  const std::shared_ptr<platform::AudioClip>& clip);

}  // namespace minigames_shared
