// DesktopPet: the pet living on the player's desktop in a window of its own. Moves that window by the walk's
// rules (pet/desktop_walk.h), lets the player carry the pet (hold, then move) and drop it, leaves quick
// presses and strokes to the pet's own touch rules, poses it for each pause, and opens its small menu on a
// right-click or a long press: "Open the house", "Feed", "Sleep", "Mute", "Quit". Where the pet stood and
// that it lives on the desktop are kept in the settings store, so the next start finds it there.
#pragma once

#include <string>

#include "pet/desktop_walk.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/types.h"

namespace platform {
class Camera;
class UILabel;
}  // namespace platform

class PetController;
class PetNeeds;

namespace scenes {

class DesktopPet final : public platform::Behaviour {
 public:
  // The pet's window, in desktop pixels.
  static constexpr int kWindowWidth = 224;
  static constexpr int kWindowHeight = 320;
  // 1 while the pet lives on the desktop: the next start opens it there.
  static constexpr const char* kModeKey = "DesktopPet";
  // Its window's top-left when it last came to rest.
  static constexpr const char* kXKey = "DesktopPetX";
  static constexpr const char* kYKey = "DesktopPetY";
  // A press held this long without moving opens the menu.
  static constexpr float kLongPressSeconds = 0.7f;
  // A press that travels this far is a stroke when younger than kStrokeSeconds, else a carry.
  static constexpr float kMoveSlop = 8;
  static constexpr float kStrokeSeconds = 0.25f;
  // Frames a second: while something moves, at rest, asleep.
  static constexpr int kMovingFrameRate = 12;
  static constexpr int kRestFrameRate = 8;
  static constexpr int kSleepFrameRate = 4;

  // What the camera clears to where the window cannot take the pet's shape.
  static constexpr platform::Color kPlainBackground{0.95f, 0.92f, 0.85f, 1.0f};

  platform::Ref<PetController> pet;
  platform::Ref<platform::Camera> view;
  platform::Ref<PetNeeds> needs;
  // The menu panel (hidden until opened), its mute button's label, and the card (shown for a while) with
  // the line that says what happened.
  platform::Ref<platform::GameObject> menu;
  platform::Ref<platform::UILabel> muteLabel;
  platform::Ref<platform::GameObject> noteCard;
  platform::Ref<platform::UILabel> note;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const platform::OperationTable* Operations() const override;

  // The menu's buttons: "House", "Feed", "Sleep", "Mute" or "Quit".
  void Menu(std::string choice);
  void OpenMenu();
  void CloseMenu();
  bool menuOpen() const;

  const desktop_walk::WalkState& walk() const { return walk_; }

 private:
  void HandlePointer(float dt);
  bool PointerOnPet(platform::Vec2 screenPoint) const;
  platform::Vec2 DesktopPointer(platform::Vec2 screenPoint) const;
  void Pose();
  void PaceFrames();
  void Say(const std::string& line);
  void RememberPlace();
  desktop_walk::Surroundings Around() const;

  desktop_walk::WalkState walk_;
  // The press in progress: where it went down (desktop), how long it has been held, what it became.
  bool pressing_ = false;
  bool stroke_ = false;
  bool carrying_ = false;
  bool menuFromPress_ = false;
  float pressSeconds_ = 0;
  platform::Vec2 pressAt_{0, 0};
  platform::Vec2 carryOffset_{0, 0};
  // The pet's touch rules are held off while carrying, and for the frame after, so the release is no stroke.
  int releaseHold_ = 0;
  float noteLeft_ = 0;
  float facingYaw_ = 0;
  int savedX_ = 0;
  int savedY_ = 0;
  bool placeSaved_ = false;
};

}  // namespace scenes
