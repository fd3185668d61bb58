// The two-answer question.
#include "minigames/shared/panels/question_panel.h"

namespace scenes::minigame_panels {

// Builds the card first, then two buttons that share one size and depth, each wired to call its
// own operation on `target`.
void AddQuestion(platform::Scene& scene, platform::GameObject& panel, platform::GameObject& target,
                 const PanelCard& card, std::initializer_list<PanelText> texts, const Answers& answers) {
  AddPanelCard(scene, panel, card, texts);
  auto place = [&](const Answer& answer, platform::Vec2 at) {
    hub_widgets::Button(scene, panel, answer.name, answer.sprite, answer.caption, "", at, answers.size,
                        answer.color, answers.depth, hub_widgets::Call(target, answer.operation));
  };
  place(answers.left, answers.at);
  // Only x changes sign: a left answer at (-150, -80) puts the right one at (150, -80).
  place(answers.right, {-answers.at.x, answers.at.y});
}

}  // namespace scenes::minigame_panels
