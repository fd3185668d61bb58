// A mini-game scene's stand-in.
#include "shell/mini_game_placeholder.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "shell/mini_game_exit.h"

// Leaves for the hub on the back key or a call to ExitGame by name; both stamp the game clock
// first and then go through the ad facade.
void MiniGamePlaceholder::Update() {
  if (platform::Input::Of(engine()).GetKeyDown("escape")) ExitGame();
}

void MiniGamePlaceholder::ExitGame() {
  MiniGameExit(engine()).StampTime().ToHubAfterAd();
}

const platform::OperationTable* MiniGamePlaceholder::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(MiniGamePlaceholder, ExitGame)};
  return &table;
}
