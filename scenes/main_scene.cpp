// "Main": the start scene, which writes the first-run values, starts the services and moves on to the loading
// scene.
#include "platform/ui/graphic.h"
#include "scenes/shell_scenes.h"
#include "shell/scene_names.h"
#include "shell/shell_config.h"
#include "shell/start_screen.h"
#include "shell/widgets/shell_ui.h"

namespace scenes {

void BuildMainScene(platform::Scene& scene) {
  shell_ui::AddMainCamera(scene, platform::Color(0.55f, 0.8f, 0.95f, 1));
  platform::GameObject& canvas = shell_ui::AddCanvas(scene);
  shell_ui::AddText(scene, canvas, "Title", "Pompom", {0, 120}, {800, 160}, 110).color =
      platform::Color(1, 1, 1, 1);
  shell_ui::AddText(scene, canvas, "Hint", "Your pet is waking up...", {0, -140}, {800, 60}, 36).color =
      platform::Color(1, 1, 1, 0.9f);

  const ShellConfig& config = ShellConfig::Current();
  auto* start = scene.CreateGameObject("StartScreen").AddComponent<StartScreen>();
  start->_iosApiKey = config.analyticsIosKey;
  start->_androidApiKey = config.analyticsAndroidKey;
  start->FirstLevel = SceneNames::kLoadingScreen;
}

}  // namespace scenes
