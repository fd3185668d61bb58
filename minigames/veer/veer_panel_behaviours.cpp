// The video offer's way in and the message pop.
#include "minigames/veer/veer_panel_behaviours.h"

#include <algorithm>

#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace scenes {

void VeerVideoOffer::OnEnable() {
  if (platform::GameObject* button = continueButton.get())
    button->SetActive(engine().System<platform::Services>().videoAds().IsReady("rewardedVideo"));
}

void VeerVideoOffer::OpenOffer() {
  if (platform::GameObject* offer = offerPanel.get()) offer->SetActive(true);
  gameObject().SetActive(false);
}

const platform::OperationTable* VeerVideoOffer::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(VeerVideoOffer, OpenOffer)};
  return &table;
}

void VeerMessagePop::LateUpdate() {
  platform::GameObject* shown = base.get();
  auto* clips = GetComponent<platform::Animation>();
  if (!shown || !clips || !clips->clip) return;
  const platform::AnimationState* state = clips->GetState(clips->clip->name);
  const bool playing = state && clips->IsPlaying(clips->clip->name);
  if (shown->activeSelf() != playing) shown->SetActive(playing);
  if (!playing) return;
  const float t = std::clamp(state->time / clips->clip->length, 0.0f, 1.0f);
  const float grow = std::min(1.0f, t * 6);
  shown->transform().SetLocalScale(platform::Vec3(0.6f + 0.4f * grow));
  shown->transform().SetLocalPosition({0, 1.6f + t * 0.6f, 0});
}

}  // namespace scenes
