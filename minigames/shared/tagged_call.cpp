// Tag look-ups for named messages and one-shot sounds.
#include "minigames/shared/tagged_call.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace minigames_shared {

// Each call looks its receiver up by tag anew and keeps no pointer, so receivers may come and go
// between calls. A missing receiver ends the call quietly.
void SendToTagged(platform::Engine& engine, std::string_view tag, std::string_view name,
                  platform::MessageArg arg) {
  if (tag.empty() || name.empty()) return;
  if (platform::GameObject* target = engine.FindWithTag(tag)) target->SendMessage(name, arg);
}

void PlayOnTagged(platform::Engine& engine, std::string_view tag,
                  const std::shared_ptr<platform::AudioClip>& clip) {
  if (tag.empty() || !clip) return;
  platform::GameObject* holder = engine.FindWithTag(tag);
  if (!holder) return;
  // The sound plays on the tagged object's source, so the caller may be removed meanwhile.
  if (auto* source = holder->GetComponent<platform::AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace minigames_shared
