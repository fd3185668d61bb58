// Touch rules to tagged receivers, the hit clip and sound, removal after a number of touches.
#include "minigames/veer/veer_block.h"

#include "minigames/shared/copy_pool.h"
#include "minigames/shared/tagged_call.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace GameVeer {

// Reacts when an object with the chosen tag enters the trigger: the rules go out first, then the
// clip, the touch count and the sound. Start saves the configured count so that a block switched
// on again gets it back. Until then OnEnable leaves the count alone, as it would put back the
// initial 0.
void VeerBlock::Start() {
  isRemovable = removeAfterTouches > 0;
  touchesAtStart_ = removeAfterTouches;
  started_ = true;
}

void VeerBlock::OnEnable() {
  if (started_) removeAfterTouches = touchesAtStart_;
}

void VeerBlock::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != touchTargetTag) return;
  for (std::size_t i = 0; i < touchFunctions.size(); ++i) {
    const Types::TouchFunction& rule = touchFunctions[i];
    if (rule.targetTag.empty() || rule.functionName.empty()) continue;
    minigames_shared::SendToTagged(engine(), rule.targetTag, rule.functionName, rule.functionParameter);
  }
  if (hitAnimation) {
    if (auto* clips = GetComponent<platform::Animation>()) {
      clips->Stop();
      clips->AddClip(hitAnimation);
      clips->Play(hitAnimation->name);
    }
  }
  if (isRemovable) {
    // With 2, the first touch leaves 1 and the second gives 0 and removes the block. The
    // isRemovable test keeps a block set to 0 from going at its first touch.
    removeAfterTouches -= 1;
    if (removeAfterTouches <= 0) {
      if (deathEffect) {
        minigames_shared::CopyBeside(gameObject(), deathEffect,
                                     transform().position() + platform::Vec3(0, 0.5f, 0),
                                     platform::Quat(1, 0, 0, 0));
      }
      minigames_shared::RemoveCopy(engine(), gameObject());
    }
  }
  minigames_shared::PlayOnTagged(engine(), soundSourceTag, soundHit);
}

}  // namespace GameVeer
