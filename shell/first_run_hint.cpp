// The first-run hint: a label at the top of the house until the pet's first touch.
#include "shell/first_run_hint.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui_widget.h"

namespace shell {
namespace {

// The animator parameter every touch sets to its type (1-8); 0 until the first.
constexpr const char* kTouchParameter = "TouchType";

}  // namespace

FirstRunHint& FirstRunHint::Add(platform::Scene& scene, platform::GameObject& uiRoot,
                                platform::Animator& pet) {
  platform::GameObject& go = scene.CreateGameObject("FirstRunHint", &uiRoot.transform());
  auto* backing = go.AddComponent<platform::UISprite>();
  // Under the purse and the strength bar.
  backing->rect.SetAnchored({0.5f, 1.0f}, {440, 64}, {0, -104});
  backing->color = platform::Color(1.0f, 0.97f, 0.88f, 0.92f);
  backing->depth = 5;
  platform::GameObject& text = scene.CreateGameObject("FirstRunHintText", &go.transform());
  auto* label = text.AddComponent<platform::UILabel>();
  label->rect.SetStretch();
  label->text = kText;
  label->fontSize = 30;
  label->color = platform::Color(0.25f, 0.17f, 0.12f, 1);
  label->depth = 6;
  auto* hint = go.AddComponent<FirstRunHint>();
  hint->pet = &pet;
  return *hint;
}

void FirstRunHint::Start() {
  if (platform::Prefs::Of(engine()).GetInt(kShownKey, 0) != 0) gameObject().SetActive(false);
}

void FirstRunHint::Update() {
  const platform::Animator* animator = pet.get();
  if (animator && animator->GetInteger(kTouchParameter) != 0) Dismiss();
}

void FirstRunHint::Dismiss() {
  platform::Prefs::Of(engine()).SetInt(kShownKey, 1);
  gameObject().SetActive(false);
}

}  // namespace shell
