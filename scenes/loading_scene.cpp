// "LoadingScreen": the loading scene in front of the pet's house, with its bar, text and fader.
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "scenes/shell_scenes.h"
#include "shell/loading_scene_manager.h"
#include "shell/widgets/shell_ui.h"

namespace scenes {

// Lays out a canvas with a text, a framed progress bar and a full-screen fader, then hands the
// parts to a LoadingSceneManager, which has autoLoading set. The manager is created last, once the
// parts it points to exist. None of the images takes part in raycasts except the fader, which is
// inactive at first.
void BuildLoadingScene(platform::Scene& scene) {
  shell_ui::AddMainCamera(scene, platform::Color(0.98f, 0.9f, 0.75f, 1));
  platform::GameObject& canvas = shell_ui::AddCanvas(scene);

  platform::Text& text =
      shell_ui::AddText(scene, canvas, "LoadingText", "Loading...", {0, 40}, {600, 60}, 40);
  text.color = platform::Color(0.45f, 0.3f, 0.2f, 1);

  platform::GameObject& frame = scene.CreateGameObject("ProgressFrame", &canvas.transform());
  auto* frameImage = frame.AddComponent<platform::UiImage>();
  // The frame is 620 by 44 around a bar of 600 by 28 at the same centre, leaving a border of 10 at
  // the sides and 8 above and below.
  frameImage->rect.SetAnchored({0.5f, 0.5f}, {620, 44}, {0, -60});
  frameImage->color = platform::Color(0.45f, 0.3f, 0.2f, 1);
  frameImage->raycastTarget = false;

  platform::GameObject& bar = scene.CreateGameObject("ProgressBar", &canvas.transform());
  auto* group = bar.AddComponent<platform::CanvasGroup>();
  group->blocksRaycasts = false;
  auto* fill = bar.AddComponent<platform::UiImage>();
  fill->rect.SetAnchored({0.5f, 0.5f}, {600, 28}, {0, -60});
  // The fill amount only shows on a Filled image; it starts at 0, so the bar begins empty.
  fill->type = platform::ImageType::Filled;
  fill->SetFillAmount(0);
  fill->color = platform::Color(0.95f, 0.6f, 0.25f, 1);
  fill->depth = 1;
  fill->raycastTarget = false;

  // Off until the closing fade turns it on.
  platform::GameObject& fader = scene.CreateGameObject("Fader", &canvas.transform());
  auto* faderImage = fader.AddComponent<platform::UiImage>();
  faderImage->rect.SetStretch();
  faderImage->color = platform::Color(0, 0, 0, 0);
  // Above the bar's depth of 1, so the fade covers it.
  faderImage->depth = 10;
  fader.SetActive(false);

  auto* manager = scene.CreateGameObject("LoadingSceneManager").AddComponent<LoadingSceneManager>();
  manager->autoLoading = true;
  manager->Fader = faderImage;
  manager->LoadingText = &text;
  // The manager gets the bar's CanvasGroup, not its image; both sit on the same object.
  manager->LoadingProgressBar = group;
}

}  // namespace scenes
