// "Logo": the logo screen the app opens with.
#include "platform/ui/graphic.h"
#include "scenes/shell_scenes.h"
#include "shell/logo.h"
#include "shell/widgets/shell_ui.h"

namespace scenes {

// Puts the name and a smaller line below it on a white screen, and leaves what follows to a Logo
// component with a sleepTime of 2; nothing here handles input or loads a scene.
void BuildLogoScene(platform::Scene& scene) {
  shell_ui::AddMainCamera(scene, platform::Color(1, 1, 1, 1));
  platform::GameObject& canvas = shell_ui::AddCanvas(scene);
  platform::Text& title = shell_ui::AddText(scene, canvas, "LogoText", "Pompom", {0, 40}, {600, 160}, 96);
  title.color = platform::Color(0.9f, 0.45f, 0.3f, 1);
  shell_ui::AddText(scene, canvas, "Maker", "a virtual pet", {0, -80}, {600, 60}, 32).color =
      platform::Color(0.4f, 0.4f, 0.4f, 1);
  scene.CreateGameObject("Logo").AddComponent<Logo>()->sleepTime = 2;
}

}  // namespace scenes
