// The start or pause panel's texts and parts for the look it opens with.
#include "minigames/shared/pause_screen.h"

#include "minigames/shared/shown_text.h"
#include "platform/core/game_object.h"

namespace minigames_shared {

// Asks Opening() once each time the panel is enabled, then writes the texts for that look and
// switches the parts on or off; empty references are skipped.
void PauseScreen::OnEnable() {
  const PauseScreenFor look = Opening();
  for (const PauseScreenText& text : texts) {
    platform::GameObject* holder = text.holder.get();
    if (!holder) continue;
    if (look == PauseScreenFor::Start) {
      ShowText(*holder, text.onStart);
    } else {
      ShowText(*holder,
               look == PauseScreenFor::Continue && !text.onContinue.empty() ? text.onContinue : text.onPause);
    }
  }
  for (const platform::Ref<platform::GameObject>& part : startParts) {
    if (platform::GameObject* p = part.get()) p->SetActive(look == PauseScreenFor::Start);
  }
  // Continue counts as a run here, so these parts show for both Pause and Continue, the exact
  // opposite of startParts.
  for (const platform::Ref<platform::GameObject>& part : runParts) {
    if (platform::GameObject* p = part.get()) p->SetActive(look != PauseScreenFor::Start);
  }
}

}  // namespace minigames_shared
