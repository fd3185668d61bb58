// Leaving a menu screen.
#include "minigames/drawline/escape_event.h"

#include "minigames/drawline/confirm_dialog.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"

namespace GameDrawLine {

// Handles the back key and the back button through one method, OnEscapeClick, which loads a scene
// or opens the exit dialog. The button reaches it through the operation table.
void EscapeEvent::Update() {
  if (platform::Input::Of(engine()).GetKeyDown("escape")) OnEscapeClick();
}

void EscapeEvent::OnEscapeClick() {
  if (!leaveTheApplication) {
    // With an empty scene name the click does nothing.
    if (!sceneName.empty()) engine().LoadSceneAsync(sceneName);
    return;
  }
  if (platform::GameObject* dialog = engine().Find("ExitConfirmDialog")) {
    if (auto* confirm = dialog->GetComponent<ConfirmDialog>()) confirm->Show();
  }
}

const platform::OperationTable* EscapeEvent::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(EscapeEvent, OnEscapeClick)};
  return &table;
}

}  // namespace GameDrawLine
