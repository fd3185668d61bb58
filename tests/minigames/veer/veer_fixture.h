// A runner controller on a bare stage: one still vehicle at the origin, empty road, item and decoration
// templates (named so tests can count them), and a plain object for each panel.
#pragma once

#include <string>

#include "minigames/veer/veer_game_controller.h"
#include "minigames/veer/veer_player.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"

namespace veer_test {

class Stage {
 public:
  Stage() {
    controllerObject.tag = "GameController";
    vehicleObject.tag = "Player";
    vehicle->speed = 0;
    game->playerObjects = {vehicleObject};
    game->nextRoadSection = h.engine().CreateGameObject("FirstRoad");
    game->roadStraight = platform::Prefab{"Straight", [](platform::GameObject&) {}};
    game->roadTurn = platform::Prefab{"Corner", [](platform::GameObject&) {}};
    game->itemDrops = {GameVeer::Types::ItemDrop{platform::Prefab{"Item", [](platform::GameObject&) {}}, 1}};
    game->groundDetails = {platform::Prefab{"Detail", [](platform::GameObject&) {}}};
    game->gameCanvas = Panel("GamePanel");
    game->canvesgame = Panel("TapPanel");
    game->pauseCanvas = Panel("PausePanel");
    game->gameresultCanvas = Panel("ResultPanel");
    game->gameisexitCanvas = Panel("ExitPanel");
    game->adsCanvase = Panel("VideoOfferPanel");
    game->gameisexitCanvas.get()->SetActive(false);
    game->adsCanvase.get()->SetActive(false);
  }

  // Runs Start (the scene opens on the start screen); `running` presses its play button.
  void Begin(bool running = true) {
    h.Step();
    if (running) game->Unpause();
  }

  bool Shown(const platform::Ref<platform::GameObject>& panel) const { return panel.get()->activeSelf(); }

  // Live copies of the template `name`.
  int Count(const std::string& name) {
    int n = 0;
    for (const auto& go : h.engine().activeScene().objects()) {
      n += go->name == name + "(Clone)" && go->activeSelf() && !go->IsDestroyRequested();
    }
    return n;
  }

  platform::testing::Harness h;
  platform::GameObject& controllerObject = h.engine().CreateGameObject("GameController");
  VeerGameController* game = controllerObject.AddComponent<VeerGameController>();
  platform::GameObject& vehicleObject = h.engine().CreateGameObject("Vehicle");
  GameVeer::VeerPlayer* vehicle = vehicleObject.AddComponent<GameVeer::VeerPlayer>();

 private:
  platform::GameObject& Panel(const char* name) { return h.engine().CreateGameObject(name); }
};

}  // namespace veer_test
