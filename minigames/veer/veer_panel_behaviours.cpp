// The pause screen's look, the result's title and way to the video offer, and the message pop.
#include "minigames/veer/veer_panel_behaviours.h"

#include <algorithm>

#include "minigames/shared/shown_text.h"
#include "minigames/veer/veer_game_controller.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace scenes {

// Fits the panels to the state of the run. Opening picks the pause screen's form from gameStart
// and a flag that the result panel sets through RunEnded when it appears and the pause screen
// clears when it is disabled. The result panel reads how the run ended from the vehicle, and the
// message pop follows its clip's clock.
minigames_shared::PauseScreenFor VeerPauseScreen::Opening() const {
  using minigames_shared::PauseScreenFor;
  const VeerGameController* controller = game.get();
  if (!controller || !controller->gameStart) return PauseScreenFor::Start;
  return afterResult_ ? PauseScreenFor::Continue : PauseScreenFor::Pause;
}

void VeerResultPanel::OnEnable() {
  if (VeerPauseScreen* screen = pauseScreen.get()) screen->RunEnded();
  const VeerGameController* controller = game.get();
  const platform::GameObject* vehicle = controller ? controller->CurrentVehicle() : nullptr;
  // A crash takes the vehicle off the road; a run the player stopped leaves it standing.
  const bool crashed = vehicle && !vehicle->activeSelf();
  if (platform::GameObject* text = title.get())
    minigames_shared::ShowText(*text, crashed ? crashedTitle : stoppedTitle);
  // Checked once, as the panel appears: a video that becomes ready later does not bring the button
  // up until the panel is enabled again.
  if (platform::GameObject* button = continueButton.get())
    button->SetActive(crashed && engine().System<platform::Services>().videoAds().IsReady("rewardedVideo"));
}

void VeerResultPanel::OpenOffer() {
  if (platform::GameObject* offer = offerPanel.get()) offer->SetActive(true);
  gameObject().SetActive(false);
}

const platform::OperationTable* VeerResultPanel::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(VeerResultPanel, OpenOffer)};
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
  // Full size is reached after a sixth of the clip, while the rise goes on to its end. At t = 1/12
  // grow is 0.5, so the scale is 0.8 and the height 1.65.
  const float grow = std::min(1.0f, t * 6);
  shown->transform().SetLocalScale(platform::Vec3(0.6f + 0.4f * grow));
  shown->transform().SetLocalPosition({0, 1.6f + t * 0.6f, 0});
}

}  // namespace scenes
