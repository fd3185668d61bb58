// The drag button with its guide hand, the action buttons, the progress bar and the reward offer.
#include "pet/room_button_panel.h"

#include "pet/action_button_rules.h"
#include "pet/pet_controller.h"
#include "pet/pet_drag.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/services/services.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_event_listener.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_system.h"

namespace {
// Carries a press on the drag button through to a live pet drag, and a tap on the reward through
// to the ball. A press only arms the drag and starts the guide hand; Update enables PetDrag once
// the pointer's ray meets the pet, and a release ends it through the button's event or the polled
// pointer. ClickButton shows a video whose callback either gives the ball and stores the reward
// key or posts a notice. The widget methods can also be reached by name through the operation
// table.
constexpr float kRayLength = 800.0f;
// The big action whose play throws the ball.
constexpr int kBallPlay = 11;
}  // namespace

void RoomButtonPanel::OnEnable() {
  // The argument has no effect: ShowButton ignores it and shows every action button, which undoes
  // an earlier HideButton.
  ShowButton("");
  if (TouchGuide && TouchGuide->activeSelf()) TouchGuide->SetActive(false);
}

void RoomButtonPanel::Start() {
  platform::Engine& e = engine();
  if (platform::GameObject* camera = e.Find("UI Root/Camera"))
    UICamera = camera->GetComponent<platform::UICamera>();
  if (Button) {
    // The listener holds a Ref instead of a bare this, so a press that comes after the panel is
    // gone is dropped.
    platform::UIEventListener::Get(*Button).onPress = [self = platform::Ref<RoomButtonPanel>(this)](
                                                          platform::GameObject& button, bool state) {
      if (RoomButtonPanel* panel = self.get()) panel->ButtonPress(button, state);
    };
    // Taken before any tween moves the hand, because ResetGuide puts it back here.
    if (TouchGuide) GuideStartPos = TouchGuide->transform().localPosition();
  }
  DragPlayerSet = e.FindObjectOfType<PetDrag>();
  // The reward is earned once per install: its marker stays hidden on later visits.
  if (ButtonPoint && platform::Prefs::Of(e).GetInt(kRewardKey, 0) != 0) ButtonPoint->SetActive(false);
}

void RoomButtonPanel::Update() {
  if (!IsDrag) return;
  platform::Engine& e = engine();
  const platform::PointerState pointer = platform::ReadPointer(platform::Input::Of(e));
  // A release the button never heard of (the pointer left the window, or the panel lost it) still ends
  // the drag, so the pet is never left in the air.
  if (!pointer.held) {
    EndHeldDrag();
    return;
  }
  platform::Camera* camera = platform::Camera::main(e);
  PetDrag* drag = DragPlayerSet.get();
  // An enabled PetDrag means the drag has already begun, so the ray is cast only until its first
  // hit.
  if (!camera || !drag || drag->enabled()) return;
  platform::RaycastHit hit;
  // Only the PlayerAni layer is tested, so colliders on other layers neither start the drag nor
  // block the ray.
  if (!platform::Physics::Raycast(e, camera->ScreenPointToRay(pointer.position), kRayLength,
                                  platform::Layers::GetMask({"PlayerAni"}), hit))
    return;
  drag->SetEnabled(true);
  if (TouchGuide) ResetGuide();
}

void RoomButtonPanel::ButtonPress(platform::GameObject& button, bool state) {
  (void)button;
  if (!state) {
    EndHeldDrag();
    return;
  }
  platform::Engine& e = engine();
  PetController* pet = e.FindObjectOfType<PetController>();
  platform::Camera* camera = platform::Camera::main(e);
  // The hand is only a hint: without a guide, pet or camera the press still arms the drag below.
  if (TouchGuide && pet && camera) {
    TouchGuide->SetActive(true);
    const platform::Vec3 screen = camera->WorldToScreenPoint(pet->transform().position());
    platform::TweenSystem& tweens = platform::Tweens(e);
    // Ends a move left from an earlier press, so two tweens do not pull the hand at once. The new
    // one repeats until ResetGuide kills it.
    tweens.KillByTarget(TouchGuide->transform());
    tweens.LocalMove(TouchGuide->transform(), GuideTarget({screen.x, screen.y}), kGuideSeconds)
        .SetLoops(-1, platform::LoopType::Restart);
  }
  IsDrag = true;
}

// Both the button's release and Update call this, so it may run twice for one release; the second
// run finds the hand hidden and the drag off.
void RoomButtonPanel::EndHeldDrag() {
  if (PetDrag* drag = DragPlayerSet.get()) drag->SetEnabled(false);
  if (TouchGuide && TouchGuide->activeSelf()) ResetGuide();
  IsDrag = false;
}

void RoomButtonPanel::ResetGuide() {
  // The tween goes first, or it would move the hand away again after it is put back.
  platform::Tweens(engine()).KillByTarget(TouchGuide->transform());
  TouchGuide->transform().SetLocalPosition(GuideStartPos);
  TouchGuide->SetActive(false);
}

// The guide's local position that puts it over the screen point of the pet: the UI camera's world point of
// that screen point, in the guide's own parent space.
platform::Vec3 RoomButtonPanel::GuideTarget(platform::Vec2 petScreen) const {
  platform::Transform& guide = TouchGuide->transform();
  const platform::Vec3 from = guide.localPosition();
  auto* widget = TouchGuide->GetComponent<platform::RectWidget>();
  platform::UiSystem& ui = engine().System<platform::UiSystem>();
  const std::optional<platform::UiRect> rect = widget ? ui.ScreenRectOf(*widget) : std::nullopt;
  // Without a screen rectangle the target is the present position, so the hand stays where it is.
  if (!rect) return from;
  // Measured from the centre of the hand's rectangle and added to its local position: a delta of
  // (40, -10) from (5, 5) gives (45, -5), with z kept.
  const platform::Vec2 delta = ui.ScreenToLocalDelta(*widget, petScreen - rect->center());
  return {from.x + delta.x, from.y + delta.y, from.z};
}

void RoomButtonPanel::ShowButton(std::string Type) {
  (void)Type;
  for (const platform::Ref<platform::GameObject>& button : ActionButtons) {
    if (button) button->SetActive(true);
  }
}

void RoomButtonPanel::HideButton(std::string Type) {
  for (std::size_t i = 0; i < ActionButtons.size(); ++i) {
    platform::GameObject* button = ActionButtons[i].get();
    if (!button) continue;
    // The rule sees only Type and the index, so the order of ActionButtons matters; an empty slot
    // is skipped but still takes up its index.
    switch (pet_rules::HideButtonChange(Type, static_cast<int>(i))) {
      case pet_rules::ButtonChange::Show:
        button->SetActive(true);
        break;
      case pet_rules::ButtonChange::Hide:
        if (button->activeSelf()) button->SetActive(false);
        break;
      case pet_rules::ButtonChange::Keep:
        break;
    }
  }
}

void RoomButtonPanel::ShowProgerss() {
  platform::UIProgressBar* bar = Progress.get();
  if (!bar) return;
  if (!bar->gameObject().activeSelf()) bar->gameObject().SetActive(true);
  // Each showing starts at 1, whatever value the bar was left with.
  bar->SetValue(1);
}

void RoomButtonPanel::HideProgerss() {
  platform::UIProgressBar* bar = Progress.get();
  if (bar && bar->gameObject().activeSelf()) bar->gameObject().SetActive(false);
}

void RoomButtonPanel::SetProgress(float value) {
  if (platform::UIProgressBar* bar = Progress.get()) bar->SetValue(value);
}

void RoomButtonPanel::ClickButton() {
  platform::Engine& e = engine();
  platform::VideoAdService& video = e.System<platform::Services>().videoAds();
  // The offer stands only while the key is unset and the marker shows, so a tap after the reward
  // does nothing.
  if (platform::Prefs::Of(e).GetInt(kRewardKey, 0) != 0 || !ButtonPoint || !ButtonPoint->activeSelf()) return;
  if (!video.IsReady(kRewardPlacement)) {
    Notice(kNoVideoNotice);
    return;
  }
  video.Show(kRewardPlacement, [self = platform::Ref<RoomButtonPanel>(this)](platform::ShowResult result) {
    RoomButtonPanel* panel = self.get();
    if (!panel) return;
    if (result == platform::ShowResult::Finished) {
      panel->GiveBall();
    } else {
      panel->Notice(kUnfinishedNotice);
    }
  });
}

void RoomButtonPanel::GiveBall() {
  platform::Engine& e = engine();
  // Stored before the play is tried, so the reward counts as given even when the pet is moving and
  // the throw is skipped.
  platform::Prefs::Of(e).SetInt(kRewardKey, 1);
  if (ButtonPoint) ButtonPoint->SetActive(false);
  Notice(kRewardNotice);
  // The ball comes out at once; straight to the play, since the video was the pet's ad.
  PetController* pet = e.FindObjectOfType<PetController>();
  if (!pet || pet->isMove) return;
  pet->ActionNumber = kBallPlay;
  pet->ActionAnimation();
}

void RoomButtonPanel::Notice(const char* text) {
  engine().System<platform::Services>().toasts().Push(platform::ToastKind::Notice, text);
}

const platform::OperationTable* RoomButtonPanel::Operations() const {
  // Built once, on the first call, and shared by all panels.
  static const platform::OperationTable table{
      PLATFORM_OP(RoomButtonPanel, ShowButton),   PLATFORM_OP(RoomButtonPanel, HideButton),
      PLATFORM_OP(RoomButtonPanel, ShowProgerss), PLATFORM_OP(RoomButtonPanel, HideProgerss),
      PLATFORM_OP(RoomButtonPanel, SetProgress),  PLATFORM_OP(RoomButtonPanel, ClickButton),
  };
  return &table;
}
