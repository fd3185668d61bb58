// Touch rules: the touching object, or a tagged receiver, gets each rule's message.
#include "minigames/shared/lane_block.h"

#include "minigames/shared/copy_pool.h"
#include "minigames/shared/tagged_call.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace minigames_shared {

// Answers a tagged toucher in a fixed order: rule messages, hit clip, countdown with possible
// removal, then the hit sound. Start saves the configured touch count and OnEnable restores it, so
// a copy woken from its pool counts from the top again.
void LaneBlock::Start() {
  isRemovable = removeAfterTouches > 0;
  touchesAtStart_ = removeAfterTouches;
  started_ = true;
}

void LaneBlock::OnEnable() {
  // Before Start has run, touchesAtStart_ is still 0, and copying it would wipe the configured
  // count and make the block permanent.
  if (started_) removeAfterTouches = touchesAtStart_;
}

void LaneBlock::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != touchTargetTag) return;
  // A rule may deactivate or re-parent the toucher: reach it through a checked handle.
  platform::Ref<platform::GameObject> toucher(other.gameObject());
  for (std::size_t i = 0; i < touchFunctions.size(); ++i) {
    const TouchFunction& rule = touchFunctions[i];
    if (rule.functionName.empty()) continue;
    if (rule.targetTag == kTouchTarget) {
      if (platform::GameObject* target = toucher.get()) target->SendMessage(rule.functionName, &transform());
    } else {
      SendToTagged(engine(), rule.targetTag, rule.functionName, rule.functionParameter);
    }
  }
  if (hitAnimation) {
    if (auto* clips = GetComponent<platform::Animation>()) {
      clips->Stop();
      clips->AddClip(hitAnimation);
      clips->Play(hitAnimation->name);
    }
  }
  if (isRemovable) {
    removeAfterTouches -= 1;
    // With a count of 2, the first touch leaves 1 and the block stays; the second reaches 0 and
    // removes it.
    if (removeAfterTouches <= 0) {
      if (deathEffect) {
        // Spawned before the removal, while the block still stands where it was hit.
        CopyBeside(gameObject(), deathEffect, transform().position() + deathEffectOffset,
                   platform::Quat(1, 0, 0, 0));
      }
      RemoveCopy(engine(), gameObject());
    }
  }
  PlayOnTagged(engine(), soundSourceTag, soundHit);
}

}  // namespace minigames_shared
