// "AdsTest": the ad test scene. Scene loads by build index, clearing the game's settings, the cross-promotion
// window and its button, the gift box placeholder, the analytics start for runs that begin here, and the
// background picker menu.
#include <memory>

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "scenes/shell_scenes.h"
#include "shell/ads_test.h"
#include "shell/ads_video.h"
#include "shell/analytics_set.h"
#include "shell/background_picker.h"
#include "shell/scene_names.h"
#include "shell/shell_config.h"
#include "shell/widgets/shell_ui.h"

namespace scenes {
namespace {

// Where the picker panel rests when up (out of sight above the screen) and when down.
constexpr platform::Vec3 kPanelUp{0, 460, 0};
// Only y differs from the raised position, so the panel slides straight down by 210 units.
constexpr platform::Vec3 kPanelDown{0, 250, 0};

// Neither state moves by itself: each has a single position key at time 0 and holds the panel
// there. The slide comes from the 0.25 s blend between them, started by the Move trigger on the
// way down and by Back on the way up.
std::shared_ptr<const platform::AnimatorController> PanelController() {
  using platform::AnimatorConditionMode;
  platform::AnimatorControllerDesc desc;
  desc.parameters = {{"Move", platform::AnimatorParameterType::Trigger},
                     {"Back", platform::AnimatorParameterType::Trigger}};
  platform::AnimatorState up{.name = "Up", .length = 1, .loop = true, .pose = platform::PoseFamily::Squash};
  up.positionKeys = {{0, kPanelUp}};
  platform::AnimatorState down{
      .name = "Down", .length = 1, .loop = true, .pose = platform::PoseFamily::Bounce};
  down.positionKeys = {{0, kPanelDown}};
  desc.states = {up, down};
  desc.defaultState = "Up";
  desc.transitions = {
      {.from = "Up", .to = "Down", .conditions = {{"Move", AnimatorConditionMode::If}}, .duration = 0.25f},
      {.from = "Down", .to = "Up", .conditions = {{"Back", AnimatorConditionMode::If}}, .duration = 0.25f}};
  // The controller is made on the first call and shared afterwards; later calls still fill in a
  // description, but it is not used.
  static const std::shared_ptr<const platform::AnimatorController> controller =
      platform::AnimatorController::Make(desc);
  return controller;
}

// Pairs an operation name with the object that should carry it out. The name is plain text, so a
// misspelling is not caught when compiling. The parameter is text too, and is empty for operations
// that take none.
platform::UiBinding Call(platform::GameObject& target, std::string operation, std::string parameter = {}) {
  return platform::UiBinding{std::move(operation), platform::Ref<platform::GameObject>(target),
                             std::move(parameter)};
}

void AddBackgroundPicker(platform::Scene& scene, platform::GameObject& root) {
  platform::GameObject& bg = scene.CreateGameObject("BG");
  bg.tag = "BG";
  // The greater depth and the sorting order of -10 below both keep the picture behind the rest of
  // the scene.
  bg.transform().SetPosition({0, 0, 5});
  auto* picture = bg.AddComponent<platform::SpriteRenderer>();
  // This is the same picture as entry 0 of the picker's SpriteSet, so the scene opens on one of
  // the choices.
  picture->sprite = platform::Sprite{.name = "bg_0", .pixelSize = {1280, 720}};
  picture->sortingOrder = -10;

  platform::GameObject& panel = scene.CreateGameObject("BGPanel", &root.transform());
  auto* frame = panel.AddComponent<platform::UISprite>();
  frame->rect.SetAnchored({0.5f, 0.5f}, {560, 140});
  frame->color = platform::Color(0.3f, 0.3f, 0.35f, 0.9f);
  // The position matches the controller's default state, Up, so the panel does not jump when the
  // animator takes over.
  panel.transform().SetLocalPosition(kPanelUp);
  auto* animator = panel.AddComponent<platform::Animator>();
  animator->SetController(PanelController());

  auto* picker = panel.AddComponent<BackgroundPicker>();
  picker->SpriteSet = {platform::Sprite{.name = "bg_0", .pixelSize = {1280, 720}},
                       platform::Sprite{.name = "bg_1", .pixelSize = {1280, 720}},
                       platform::Sprite{.name = "bg_2", .pixelSize = {1280, 720}}};
  // TextureSet and TextureSymbols run in parallel: entry 0 belongs to the raised panel and entry 1
  // to the lowered one. Keep their order and length the same.
  picker->TextureSet = {"panel_up", "panel_down"};
  picker->TextureSymbols = {platform::PictureSymbol::Up, platform::PictureSymbol::Down};
  picker->UIMove = animator;
  // The count must match the three sprites in SpriteSet, because each button passes its index to
  // SelectBG.
  for (int i = 0; i < 3; ++i) {
    const std::string index = std::to_string(i);
    // The centres fall at x -180, 0 and 180, so buttons 160 wide leave gaps of 20. Names and
    // parameters count from 0 and labels from 1: "BG0" reads "Background 1" and passes "0".
    shell_ui::AddButton(scene, panel, "BG" + index, "Background " + std::to_string(i + 1),
                        {-180.0f + 180.0f * static_cast<float>(i), 0}, {160, 90},
                        Call(panel, "SelectBG", index));
  }

  // The button hangs from the root and not from the panel, so it stays in place while the panel
  // slides away.
  platform::GameObject& downButton = scene.CreateGameObject("DownButton", &root.transform());
  auto* texture = downButton.AddComponent<platform::UITexture>();
  texture->rect.SetAnchored({0.5f, 0.5f}, {90, 90}, {560, 300});
  // Entry 0 is shown first because the panel starts raised.
  texture->textureName = picker->TextureSet[0];
  texture->symbol = picker->TextureSymbols[0];
  // The operation belongs to the picker, so the binding points at the panel and not at the button
  // itself.
  downButton.AddComponent<platform::UIButton>()->binding = Call(panel, "ChangeState");
  picker->DownButton = texture;
}

}  // namespace

void BuildAdsTestScene(platform::Scene& scene) {
  shell_ui::AddMainCamera(scene, platform::Color(0.25f, 0.25f, 0.3f, 1));
  platform::GameObject& root = shell_ui::AddToolkitRoot(scene);

  platform::GameObject& tester = scene.CreateGameObject("AdsTest");
  auto* test = tester.AddComponent<AdsTest>();
  // The position in this list is the build index: 0 is the logo, 1 the walk's loading scene and 2
  // this scene. Reordering it changes which scene an index loads.
  test->BuildScenes = {SceneNames::kLogo, SceneNames::kWalkLoading, SceneNames::kAdsTest};

  // The four buttons of this row stand 250 apart, from -400 to 350, which leaves gaps of 30
  // between widths of 220.
  shell_ui::AddButton(scene, root, "TestScene", "Walk", {-400, 120}, {220, 80}, Call(tester, "TestScene"));
  shell_ui::AddButton(scene, root, "AdsScene", "Reload", {-150, 120}, {220, 80}, Call(tester, "AdsScene"));
  shell_ui::AddButton(scene, root, "Back", "Restart", {100, 120}, {220, 80}, Call(tester, "Back"));
  shell_ui::AddButton(scene, root, "Clear", "Clear settings", {350, 120}, {220, 80}, Call(tester, "Clear"));
  shell_ui::AddButton(scene, root, "PromoWindow", "Promotions", {-150, 0}, {220, 80},
                      Call(tester, "ShowPromoWindow", "12"));
  // It calls the same operation as the button before it, with "0" in place of "12".
  platform::UIButton& cross = shell_ui::AddButton(scene, root, "CrossBtn", "Promotion window", {100, 0},
                                                  {220, 80}, Call(tester, "ShowPromoWindow", "0"));
  // The button starts hidden, and the tester keeps a reference through which it can still be
  // reached.
  cross.gameObject().SetActive(false);
  test->crossBtn = &cross.gameObject();

  // The gift box placeholder with its (unused) pieces.
  platform::GameObject& box = scene.CreateGameObject("GiftBox", &root.transform());
  auto* boxSprite = box.AddComponent<platform::UISprite>();
  boxSprite->rect.SetAnchored({0.5f, 0.5f}, {120, 120}, {0, -180});
  boxSprite->spriteName = "gift_box";
  auto* gift = box.AddComponent<AdsVideo>();
  platform::GameObject& child = scene.CreateGameObject("ChildBox", &box.transform());
  child.AddComponent<platform::UISprite>()->spriteName = "gift_box_open";
  // The open box and the coin object start inactive, so at first the box shows only its own sprite
  // and the label.
  child.SetActive(false);
  platform::GameObject& coins = scene.CreateGameObject("GiveCoinAni", &box.transform());
  coins.SetActive(false);
  platform::GameObject& coinText = scene.CreateGameObject("CoinText", &box.transform());
  auto* coinLabel = coinText.AddComponent<platform::UILabel>();
  coinLabel->rect.SetAnchored({0.5f, 0.5f}, {120, 40}, {0, -80});
  gift->ChildBox = &child;
  gift->GiveCoinAni = &coins;
  gift->CoinText = coinLabel;

  // A run that starts here (pompom --scene AdsTest) still starts the analytics service.
  const ShellConfig& config = ShellConfig::Current();
  auto* analytics = scene.CreateGameObject("AnalyticsSet").AddComponent<AnalyticsSet>();
  // The keys and products are copied from the current configuration while the scene is built, so
  // it has to be loaded before then.
  analytics->_iosApiKey = config.analyticsIosKey;
  analytics->_androidApiKey = config.analyticsAndroidKey;
  analytics->ProductKeys = config.analyticsProducts;

  AddBackgroundPicker(scene, root);
}

}  // namespace scenes
