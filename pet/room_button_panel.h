// RoomButtonPanel: the room's button panel. Holding its drag button shows a guide hand sliding to the pet;
// sliding the held finger onto the pet starts the drag. It also shows and hides the panel's action buttons
// and the progress bar for the plays, and offers a one-time free ball through a rewarded video.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace platform {
class GameObject;
class UICamera;
class UIProgressBar;
}  // namespace platform

class PetDrag;

class RoomButtonPanel : public platform::Behaviour {
 public:
  // Configuration.
  platform::Ref<platform::GameObject> Button;
  platform::Ref<platform::GameObject> ButtonPoint;
  // Entries may be empty.
  std::vector<platform::Ref<platform::GameObject>> ActionButtons;
  platform::Ref<platform::UIProgressBar> Progress;
  platform::Ref<platform::GameObject> TouchGuide;
  // Taken from "UI Root/Camera" and the scene's first PetDrag when the scene starts.
  platform::Ref<platform::UICamera> UICamera;
  platform::Ref<PetDrag> DragPlayerSet;

  // State.
  bool IsDrag = false;
  platform::Vec3 GuideStartPos{0, 0, 0};

  // Persisted once the reward video has been watched to the end.
  static constexpr const char* kRewardKey = "HaveBuyBall";
  static constexpr const char* kRewardPlacement = "rewardedVideo";
  // What the offer says, as a notice: the ball it gave (whose play starts at once), or why it gave none.
  static constexpr const char* kRewardNotice = "A free ball for Pompom! Tap the ball to throw it.";
  static constexpr const char* kNoVideoNotice =
      "The free ball comes with a video, and none is ready yet. Try again soon.";
  static constexpr const char* kUnfinishedNotice = "The video stopped early, so no free ball this time.";
  // Seconds of one slide of the guide hand.
  static constexpr float kGuideSeconds = 1.5f;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  // The drag button's press listener: pressed (true) and released (false).
  void ButtonPress(platform::GameObject& button, bool state);
  void ShowButton(std::string Type);
  void HideButton(std::string Type);
  void ShowProgerss();
  void HideProgerss();
  void SetProgress(float value);
  // The reward offer: a rewarded video, then a ball to play with.
  void ClickButton();

 private:
  void ResetGuide();
  void EndHeldDrag();
  platform::Vec3 GuideTarget(platform::Vec2 petScreen) const;
  void Notice(const char* text);
  // Stores the reward, hides its marker and, unless the pet is busy with a play, starts the ball play.
  void GiveBall();
};
