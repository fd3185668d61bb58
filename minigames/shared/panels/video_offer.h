// The offer to go on for a video, in the games that have one (the memory game refills its steps, the runner
// drives on from its crash): a question whose left answer shows the rewarded video and whose right answer
// turns it down.
#pragma once

#include <initializer_list>

#include "minigames/shared/panels/question_panel.h"

namespace scenes::minigame_panels {

// AddQuestion whose left answer, the watch button, calls the controller's "ShowRewardedAd" (which shows the
// rewarded video and handles its outcome); the left answer's own operation is not used.
void AddVideoOffer(platform::Scene& scene, platform::GameObject& panel, platform::GameObject& controller,
                   const PanelCard& card, std::initializer_list<PanelText> texts, Answers answers);

}  // namespace scenes::minigame_panels
