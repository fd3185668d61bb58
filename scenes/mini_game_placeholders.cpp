// Stand-in scenes for the mini-games still to be built: the game's name and icon, a "coming soon" note and
// the way back to the hub. Registered only under names no real game has taken.
#include <string>

#include "platform/ui/ui_widget.h"
#include "scenes/hub_scenes.h"
#include "scenes/hub_widgets.h"
#include "scenes/mini_game_titles.h"
#include "scenes/shell_ui.h"
#include "shell/mini_game_placeholder.h"

namespace scenes {
namespace {

using namespace hub_widgets;
using platform::Color;

void BuildPlaceholder(platform::Scene& scene, const MiniGameTitle& game) {
  shell_ui::AddMainCamera(scene, Color(0.32f, 0.36f, 0.5f, 1));
  platform::GameObject& root = shell_ui::AddToolkitRoot(scene);
  platform::GameObject& stand = scene.CreateGameObject("MiniGame");
  stand.AddComponent<MiniGamePlaceholder>();

  Tile(scene, root, "Card", game.sprite, {0, 20}, {620, 460}, Color::White(), 0);
  Caption(scene, root, "GameIcon", game.icon, {0, 140}, {400, 140}, 110, kInk, 1);
  Caption(scene, root, "GameTitle", game.title, {0, 20}, {600, 70}, 54, kInk, 1);
  Caption(scene, root, "ComingSoon", "Coming soon!", {0, -50}, {600, 50}, 36, kInk, 1);
  Caption(scene, root, "ComingSoonText", "This game is on its way to the playroom.", {0, -100}, {600, 36}, 24,
          kInk, 1);
  Button(scene, root, "BackButton", "tile_leave", "\u25C0 Back to games", "", {0, -270}, {320, 80},
         Color::White(), 0, Call(stand, "ExitGame"));
}

}  // namespace

void RegisterHubScenes(platform::SceneRegistry& registry) {
  registry.Register(SceneNames::kGames, BuildHubScene);
  for (const MiniGameTitle& game : kMiniGames) {
    if (registry.Has(game.scene)) continue;
    registry.Register(game.scene, [&game](platform::Scene& scene) { BuildPlaceholder(scene, game); });
  }
}

}  // namespace scenes
