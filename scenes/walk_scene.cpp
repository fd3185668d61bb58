// "WalkScene" (scene data: a meadow and a way back) and "WalkLoading", the simple loading screen in front of
// it.
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"
#include "scenes/shell_scenes.h"
#include "shell/scene_names.h"
#include "shell/walk_loading_screen.h"
#include "shell/widgets/shell_ui.h"

namespace scenes {

void BuildWalkScene(platform::Scene& scene) {
  platform::GameObject& camera = shell_ui::AddMainCamera(scene, platform::Color(0.6f, 0.85f, 1, 1));
  // From a height of 3, a downward pitch of 15 degrees meets the ground about 11 units ahead (3 /
  // tan 15), near z = 1, so the path lies in the middle of the view.
  camera.transform().SetPosition({0, 3, -10});
  camera.transform().SetEulerAngles({15, 0, 0});

  platform::GameObject& ground = scene.CreateGameObject("Ground");
  auto* meadow = ground.AddComponent<platform::MeshRenderer>();
  meadow->shape = platform::PrimitiveType::Plane;
  meadow->material().SetColor(platform::Color(0.45f, 0.75f, 0.35f, 1));
  ground.transform().SetLocalScale({4, 1, 4});

  platform::GameObject& path = scene.CreateGameObject("Path");
  auto* stones = path.AddComponent<platform::MeshRenderer>();
  stones->shape = platform::PrimitiveType::Box;
  stones->material().SetColor(platform::Color(0.8f, 0.75f, 0.6f, 1));
  // The y of 0.05 is half the path's height of 0.1, so a unit box rests on the ground from 0 to
  // 0.1 instead of sinking into it. With a length of 12 around z = 4 it runs from -2 to 10.
  path.transform().SetPosition({0, 0.05f, 4});
  path.transform().SetLocalScale({1.5f, 0.1f, 12});

  platform::GameObject& root = shell_ui::AddToolkitRoot(scene);
  platform::UIButton& back = shell_ui::AddButton(scene, root, "Back", "Back", {-540, 300}, {160, 70}, {});
  // The init-capture binds to the engine itself, not to the `scene` parameter, because the click
  // comes long after this builder has returned. The way back leads to the ad test scene, not to
  // the house.
  back.onClick.push_back([&engine = scene.engine()] { engine.LoadScene(SceneNames::kAdsTest); });
}

void BuildWalkLoadingScene(platform::Scene& scene) {
  shell_ui::AddMainCamera(scene, platform::Color(0.2f, 0.25f, 0.3f, 1));
  platform::GameObject& root = shell_ui::AddToolkitRoot(scene);

  platform::GameObject& label = scene.CreateGameObject("LoadingLabel", &root.transform());
  auto* caption = label.AddComponent<platform::UILabel>();
  // Caption and bar sit 80 apart (40 and -40), more than either one's height, so they don't
  // overlap.
  caption->rect.SetAnchored({0.5f, 0.5f}, {500, 60}, {0, 40});
  caption->text = "Going for a walk...";
  caption->fontSize = 36;

  platform::GameObject& bar = scene.CreateGameObject("ProgressBar", &root.transform());
  auto* back = bar.AddComponent<platform::UISprite>();
  back->rect.SetAnchored({0.5f, 0.5f}, {600, 30}, {0, -40});
  back->color = platform::Color(0.1f, 0.1f, 0.1f, 1);
  platform::GameObject& fill = scene.CreateGameObject("Foreground", &bar.transform());
  auto* foreground = fill.AddComponent<platform::UISprite>();
  // An inset of 3 on each side leaves 594 by 24 of the 600 by 30 bar, with the dark backing
  // showing as a rim.
  foreground->rect.SetStretch({3, 3}, {3, 3});
  foreground->type = platform::SpriteType::Filled;
  foreground->color = platform::Color(0.4f, 0.8f, 0.4f, 1);
  foreground->depth = 1;
  // The bar component sits on the backing object and is added after the fill, whose pointer it
  // needs.
  auto* progress = bar.AddComponent<platform::UIProgressBar>();
  progress->foreground = foreground;

  // Created last because it takes the finished bar.
  scene.CreateGameObject("UILoading").AddComponent<WalkLoadingScreen>()->ProgressBar = progress;
}

}  // namespace scenes
