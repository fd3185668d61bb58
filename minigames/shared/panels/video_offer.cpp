// The continue-for-a-video offer.
#include "minigames/shared/panels/video_offer.h"

namespace scenes::minigame_panels {

namespace {

// Every controller with an offer registers this operation.
constexpr const char* kShowRewardedAd = "ShowRewardedAd";

}  // namespace

void AddVideoOffer(platform::Scene& scene, platform::GameObject& panel, platform::GameObject& controller,
                   const PanelCard& card, std::initializer_list<PanelText> texts, Answers answers) {
  answers.left.operation = kShowRewardedAd;
  AddQuestion(scene, panel, controller, card, texts, answers);
}

}  // namespace scenes::minigame_panels
