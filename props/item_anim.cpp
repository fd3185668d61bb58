// The pausable prop.
#include "props/item_anim.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "props/timed_prop_show.h"

// Lets a prop's animation be frozen and released, and schedules its sounds. Pausing sets the
// animator's speed to 0 and also cancels the owning show's timed hide. Enabling puts the prop back
// to the running state, so a pause does not outlast a disable.
void ItemAnim::OnEnable() {
  if (platform::Animator* animator = anim.get()) animator->speed = 1;
  isOn = false;
}

void ItemAnim::ToggleAnim() {
  platform::Animator* animator = anim.get();
  if (isOn) {
    if (animator) animator->speed = 1;
    isOn = false;
    return;
  }
  // Resuming does not schedule the hide again, so after a pause the prop goes when HideChild runs
  // or the show is stopped.
  if (TimedPropShow* show = moveItem.get()) show->CancelHideChild();
  if (animator) animator->speed = 0;
  isOn = true;
}

platform::Coroutine ItemAnim::PlayClip(std::shared_ptr<platform::AudioClip> clip, float delay) {
  co_await platform::WaitForSeconds{delay};
  if (platform::AudioSource* speaker = AudioSet.get()) speaker->PlayOneShot(clip);
}

void ItemAnim::StartSet() {
  if (ClipTime.size() < Clips.size())
    platform::Log::Warning(gameObject().name +
                           ": a delay (ClipTime) is missing for some clips; they are skipped");
  const std::size_t count = std::min(Clips.size(), ClipTime.size());
  // The waits run side by side: delays 1 and 3 play at 1 s and 3 s, not at 1 s and 4 s.
  for (std::size_t i = 0; i < count; ++i) StartCoroutine(PlayClip(Clips[i], ClipTime[i]));
}

void ItemAnim::HideChild() {
  if (TimedPropShow* show = moveItem.get()) show->HideChildItem();
}

const platform::OperationTable* ItemAnim::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(ItemAnim, ToggleAnim),
      PLATFORM_OP(ItemAnim, StartSet),
      PLATFORM_OP(ItemAnim, HideChild),
  };
  return &table;
}
