// The pet on the desktop: its window's walk, carrying, poses, frame pace and menu.
#include "house/desktop_pet.h"

#include <algorithm>
#include <cmath>

#include "pet/pet_belongings.h"
#include "pet/pet_controller.h"
#include "pet/pet_items.h"
#include "pet/pet_needs.h"
#include "pet/pet_strength.h"
#include "pet/player_prefs_key.h"
#include "pet/repeat_state_machine.h"
#include "pet/strength_clock.h"
#include "platform/anim/animator.h"
#include "platform/anim/name_hash.h"
#include "platform/core/desktop_window.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"
#include "shell/sound_settings.h"

namespace scenes {
namespace {

using desktop_walk::Activity;

// Keeps one walk state, `walk_`, and turns it into a window position, a pose and a frame rate.
// Awake picks the starting place and Start readies the menu and the saved values. After that,
// Update runs in a fixed order: the pointer may change the walk first, the walk then takes its
// step unless the pet is busy, the window is moved to the result, and Pose and PaceFrames read the
// finished state. Menu choices arrive separately from the buttons and act on the same state. The
// place is stored when movement ends, on Quit and on destruction.
constexpr float kRayLength = 800;
constexpr int kRightButton = 1;
// Degrees the pet turns to show which way it walks; it keeps its face to the player.
constexpr float kWalkYaw = 35;
constexpr float kTurnRate = 8;
constexpr float kNoteSeconds = 3.5f;
constexpr int kTagIdle = platform::HashName("Idle");

// Value for the animator's "Rest" parameter. Activities without a pose of their own give 0;
// walking, being held and falling have separate flags in Pose, and sleep goes through PetNeeds.
int RestPose(Activity a) {
  switch (a) {
    case Activity::Sit:
      return 1;
    case Activity::LookAround:
      return 2;
    case Activity::Yawn:
      return 3;
    default:
      return 0;
  }
}

// True while the voice machine listens or speaks, and already when the volume reaches its
// recording threshold, before the state has changed. A missing voice counts as silence.
bool Heard(const RepeatStateMachine* voice) {
  if (!voice) return false;
  const RepeatStates state = voice->currentState();
  return state == RepeatStates::Listen || state == RepeatStates::Speak ||
         voice->_AvgVol >= voice->_RecStaThre;
}

}  // namespace

// Settles the window's place before the first Update. Both keys must exist, since one coordinate
// alone gives no usable place.
void DesktopPet::Awake() {
  platform::DesktopWindow& window = platform::DesktopWindow::Of(engine());
  window.RequestPetWindow(kWindowWidth, kWindowHeight);
  const platform::Prefs& prefs = platform::Prefs::Of(engine());
  if (prefs.HasKey(kXKey) && prefs.HasKey(kYKey)) {
    walk_.x = static_cast<float>(prefs.GetInt(kXKey));
    walk_.y = static_cast<float>(prefs.GetInt(kYKey));
  } else {
    // A first visit: near the right of the first display, standing on its bottom.
    const platform::DesktopRect& area = window.workAreas.front();
    // An eighth of the display stays free on the right: on one 1920 wide starting at 0, x is 1920
    // - 224 - 240 = 1456.
    walk_.x = static_cast<float>(area.right() - kWindowWidth - area.width / 8);
    walk_.y = desktop_walk::FloorY(area, kWindowHeight);
  }
  walk_.activity = Activity::Stand;
  walk_.activityLeft = 2;
  // Where the stored place lies off every display now, it comes back onto the nearest one.
  const platform::DesktopRect& area = desktop_walk::AreaUnder(walk_, Around());
  // The inner max keeps the upper bound from dropping below the lower one on a display narrower
  // than the window, where std::clamp would be undefined.
  walk_.x = std::clamp(walk_.x, static_cast<float>(area.x),
                       std::max(static_cast<float>(area.x), static_cast<float>(area.right() - kWindowWidth)));
  // Desktop y grows downwards, so min lifts a place below the floor and leaves one above it alone.
  walk_.y = std::min(walk_.y, desktop_walk::FloorY(area, kWindowHeight));
  window.MoveTo(static_cast<int>(std::lround(walk_.x)), static_cast<int>(std::lround(walk_.y)));
}

void DesktopPet::Start() {
  platform::Prefs& prefs = platform::Prefs::Of(engine());
  if (prefs.GetInt(kModeKey) != 1) prefs.SetInt(kModeKey, 1);
  savedX_ = prefs.GetInt(kXKey, -1);
  savedY_ = prefs.GetInt(kYKey, -1);
  // Kept apart from the coordinates because -1 is also a possible real position, for instance on a
  // display left of the first one.
  placeSaved_ = prefs.HasKey(kXKey) && prefs.HasKey(kYKey);
  if (platform::GameObject* panel = menu.get()) panel->SetActive(false);
  if (platform::UILabel* label = muteLabel.get()) {
    label->text = shell::SoundSettings::Load(prefs).muted ? "Unmute" : "Mute";
  }
  if (platform::GameObject* card = noteCard.get()) card->SetActive(false);
}

void DesktopPet::OnDestroy() {
  RememberPlace();
}

// Built anew on each call, so the next step sees the current displays, window size and tiredness.
desktop_walk::Surroundings DesktopPet::Around() const {
  const platform::DesktopWindow& window = platform::DesktopWindow::Of(engine());
  return {.workAreas = window.workAreas,
          .width = window.frame.width,
          .height = window.frame.height,
          .tired = pet_strength::Stored() < pet_strength::kTired};
}

void DesktopPet::Update() {
  platform::Engine& e = engine();
  const float dt = e.time.deltaTime;
  HandlePointer(dt);

  const RepeatStateMachine* voice = pet ? pet->repeatSet.get() : nullptr;
  const bool heard = Heard(voice);
  // Spoken to: it stops to listen, and is not alone.
  if (heard) desktop_walk::Touched(walk_);
  // Read after the pointer and the voice have acted, so the comparison below sees what the step
  // itself changed.
  const Activity before = walk_.activity;
  // With the menu open or while it listens or eats it stays where it is (but never hangs in the air).
  const bool busy = menuOpen() || heard || (needs && needs->eating());
  if (!busy || walk_.activity == Activity::Fall) {
    const float roll = platform::Random::value();
    const float roll2 = platform::Random::value();
    desktop_walk::Step(walk_, Around(), dt, roll, roll2);
  }
  // `walk_` keeps its fractions and just the copy for the window is rounded, so moves smaller than
  // a pixel still add up: 100.4 shows as 100, 100.8 as 101.
  platform::DesktopWindow::Of(e).MoveTo(static_cast<int>(std::lround(walk_.x)),
                                        static_cast<int>(std::lround(walk_.y)));
  // Saves once as a movement ends instead of writing the settings on every frame of it.
  if (desktop_walk::Moving(before) && !desktop_walk::Moving(walk_.activity)) RememberPlace();

  if (noteLeft_ > 0) {
    noteLeft_ -= dt;
    if (noteLeft_ <= 0) {
      if (platform::GameObject* card = noteCard.get()) card->SetActive(false);
    }
  }
  if (platform::Camera* camera = view.get()) {
    camera->backgroundColor =
        platform::DesktopWindow::Of(e).shaped ? platform::DesktopWindow::kShapeKeyColor : kPlainBackground;
  }
  Pose();
  PaceFrames();
}

// Presses are measured on the desktop because the window moves along with a carried pet, which
// would shift window coordinates under a still pointer. Without a known desktop pointer the screen
// point is converted instead.
platform::Vec2 DesktopPet::DesktopPointer(platform::Vec2 screenPoint) const {
  const platform::DesktopWindow& window = platform::DesktopWindow::Of(engine());
  if (window.pointerKnown) return window.pointer;
  const platform::ScreenInfo& screen = engine().screen;
  return window.ScreenToDesktop(
      screenPoint, platform::Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
}

bool DesktopPet::PointerOnPet(platform::Vec2 screenPoint) const {
  platform::Engine& e = engine();
  platform::Camera* camera = platform::Camera::main(e);
  if (!camera) return false;
  platform::RaycastHit hit;
  return platform::Physics::Raycast(e, camera->ScreenPointToRay(screenPoint), kRayLength,
                                    platform::Layers::GetMask({"PlayerAni"}), hit);
}

// Sorts a press on the pet into stroke, carry or long press. The release countdown comes first, so
// the early returns below cannot delay it.
void DesktopPet::HandlePointer(float dt) {
  platform::Engine& e = engine();
  const platform::Input& input = platform::Input::Of(e);
  PetController* controller = pet.get();
  if (releaseHold_ > 0 && --releaseHold_ == 0 && controller) controller->isMove = false;

  if (input.GetKeyDown("escape") && menuOpen()) {
    CloseMenu();
    return;
  }
  if (input.GetMouseButtonDown(kRightButton)) {
    desktop_walk::Touched(walk_);
    if (menuOpen()) {
      CloseMenu();
    } else {
      OpenMenu();
    }
    return;
  }
  const platform::PointerState pointer = platform::ReadPointer(input);
  // A press on the menu's buttons is theirs, even where the pet stands behind them.
  if (pointer.down && !PlayerPrefsKey::IsMouseOverUI() && PointerOnPet(pointer.position)) {
    pressing_ = true;
    stroke_ = carrying_ = menuFromPress_ = false;
    pressSeconds_ = 0;
    pressAt_ = DesktopPointer(pointer.position);
    // Where the pet was gripped. Pressed at (500, 600) with the window at (450, 400), the offset
    // is (50, 200); moving the pointer to (530, 580) then asks for the window at (480, 380).
    carryOffset_ = pressAt_ - platform::Vec2(walk_.x, walk_.y);
    desktop_walk::Touched(walk_);
    if (menuOpen()) CloseMenu();
  }
  if (!pressing_) return;
  if (pointer.held && !pointer.up) {
    pressSeconds_ += dt;
    const platform::Vec2 at = DesktopPointer(pointer.position);
    // Decided once, when the pointer first gets more than 8 pixels away: 10 pixels after 0.1 s
    // make a stroke, after 0.4 s a carry. A stroke stays one until release and can neither carry
    // nor open the menu.
    if (!carrying_ && !stroke_ && glm::length(at - pressAt_) > kMoveSlop) {
      if (pressSeconds_ < kStrokeSeconds) {
        stroke_ = true;
      } else {
        carrying_ = true;
        desktop_walk::Pick(walk_);
        if (controller) controller->isMove = true;
      }
    }
    if (carrying_) desktop_walk::CarryTo(walk_, at.x - carryOffset_.x, at.y - carryOffset_.y);
    // `menuFromPress_` limits this to one opening per press; otherwise a menu closed with Escape
    // while the button is still down would reopen on the next frame.
    if (!carrying_ && !stroke_ && !menuFromPress_ && pressSeconds_ >= kLongPressSeconds) {
      menuFromPress_ = true;
      OpenMenu();
    }
  }
  // Testing `held` too ends a press whose release fell in a frame that returned early for Escape
  // or the right button.
  if (pointer.up || !pointer.held) {
    pressing_ = false;
    if (carrying_) {
      carrying_ = false;
      desktop_walk::Drop(walk_);
      // Its touch rules come back after this frame, so the release is not read as a stroke.
      releaseHold_ = 1;
    }
  }
}

void DesktopPet::Pose() {
  PetController* controller = pet.get();
  if (!controller) return;
  const Activity a = walk_.activity;
  // PetNeeds is told just when it disagrees with the walk, so Sleep and Wake are called on a
  // change and not on every frame.
  if (PetNeeds* body = needs.get(); body && body->sleeping() != (a == Activity::Sleep)) {
    if (a == Activity::Sleep) {
      body->Sleep();
    } else {
      body->Wake();
    }
  }
  if (platform::Animator* animator = controller->playerAni.get()) {
    const bool listening = Heard(controller->repeatSet.get());
    animator->SetBool("Walk", a == Activity::Walk);
    animator->SetBool("Drag", a == Activity::Held || a == Activity::Fall);
    animator->SetInteger("Rest", listening ? 0 : RestPose(a));
  }
  const float target = a == Activity::Walk ? kWalkYaw * static_cast<float>(walk_.facing) : 0;
  // Closes a share of the gap per frame. At 12 frames a second the share is about 0.67, so a turn
  // to 35 degrees goes 23.3, 31.1 and on. At 4 frames it would be 2, and the min stops it from
  // overshooting.
  facingYaw_ += (target - facingYaw_) * std::min(1.0f, kTurnRate * engine().time.deltaTime);
  controller->transform().SetLocalEulerAngles({0, facingYaw_, 0});
}

// Starts from the moving rate and lowers it when the pet is asleep or plainly at rest. Without a
// pet or an animator, rest cannot be confirmed and the moving rate stays.
void DesktopPet::PaceFrames() {
  int rate = kMovingFrameRate;
  if (walk_.activity == Activity::Sleep) {
    rate = kSleepFrameRate;
  } else if (!desktop_walk::Moving(walk_.activity) && !pressing_ && !(needs && needs->eating())) {
    const PetController* controller = pet.get();
    const platform::Animator* animator = controller ? controller->playerAni.get() : nullptr;
    const bool resting = animator && !animator->IsInTransition(0) &&
                         animator->GetCurrentAnimatorStateInfo(0).tagHash == kTagIdle &&
                         !Heard(controller->repeatSet.get());
    // The easing in Pose nears zero without quite landing on it, hence a tolerance: from 35
    // degrees at 12 frames a second it takes about four frames.
    if (resting && std::fabs(facingYaw_) < 0.5f) rate = kRestFrameRate;
  }
  engine().application.targetFrameRate = rate;
}

// The menu.

bool DesktopPet::menuOpen() const {
  const platform::GameObject* panel = menu.get();
  return panel && panel->activeSelf();
}

void DesktopPet::OpenMenu() {
  if (platform::GameObject* panel = menu.get()) panel->SetActive(true);
}

void DesktopPet::CloseMenu() {
  if (platform::GameObject* panel = menu.get()) panel->SetActive(false);
}

// Any choice, even an unknown one, first closes the menu and counts as a touch. "Sleep" must
// follow that touch so that it has the last word on the walk.
void DesktopPet::Menu(std::string choice) {
  platform::Engine& e = engine();
  platform::Prefs& prefs = platform::Prefs::Of(e);
  CloseMenu();
  desktop_walk::Touched(walk_);
  if (choice == "House") {
    // Start sets this back to 1 when the desktop scene opens again.
    prefs.SetInt(kModeKey, 0);
    platform::Log::Info("Desktop pet: back to the house");
    e.LoadScene(SceneNames::kGameScene);
  } else if (choice == "Feed") {
    for (const PetItem& item : PetItems()) {
      // Takes the first owned food in PetItems order, and the return below limits a click to one
      // serving.
      if (item.kind != PetItemKind::Food || belongings::Owned(item) == 0) continue;
      belongings::Feed(item);
      if (PetNeeds* body = needs.get()) body->Eat();
      Say(std::string("Yum! ") + item.title + ".");
      return;
    }
    Say("Pompom has no food: the store sells it.");
  } else if (choice == "Sleep") {
    desktop_walk::Sleep(walk_);
  } else if (choice == "Mute") {
    // Loaded afresh so that saving changes the mute flag without overwriting the other settings
    // with old values.
    shell::SoundSettings sound = shell::SoundSettings::Load(prefs);
    sound.muted = !sound.muted;
    sound.Save(prefs);
    sound.Apply(e);
    if (platform::UILabel* label = muteLabel.get()) label->text = sound.muted ? "Unmute" : "Mute";
  } else if (choice == "Quit") {
    RememberPlace();
    e.application.Quit();
  } else {
    platform::Log::Error("Desktop pet: the menu has no \"" + choice + "\"");
  }
}

// A new line replaces the one showing and restarts the full display time; Update hides the card
// when it runs out.
void DesktopPet::Say(const std::string& line) {
  platform::Log::Info("Desktop pet: " + line);
  if (platform::UILabel* label = note.get()) label->text = line;
  if (platform::GameObject* card = noteCard.get()) card->SetActive(true);
  noteLeft_ = kNoteSeconds;
}

// Compares rounded pixels with the last saved pair, so repeated calls for an unmoved pet write
// nothing.
void DesktopPet::RememberPlace() {
  const int x = static_cast<int>(std::lround(walk_.x));
  const int y = static_cast<int>(std::lround(walk_.y));
  if (placeSaved_ && x == savedX_ && y == savedY_) return;
  platform::Prefs& prefs = platform::Prefs::Of(engine());
  prefs.BeginBatch();
  prefs.SetInt(kXKey, x);
  prefs.SetInt(kYKey, y);
  prefs.CommitBatch();
  savedX_ = x;
  savedY_ = y;
  placeSaved_ = true;
}

// Lets the menu buttons reach Menu by its name. The table is built on the first call and shared by
// later ones.
const platform::OperationTable* DesktopPet::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(DesktopPet, Menu)};
  return &table;
}

}  // namespace scenes
