// ItemShow: what the two timed prop shows share. A show puts its prop on view and plays its animation,
// plays sounds on the pet's voice at set times, may fly the camera to a viewpoint and back, and hides the
// prop after a set time; any other action stops it at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"
#include "platform/math/types.h"
#include "props/prop_warning.h"

namespace platform {
class Animator;
class AudioClip;
}  // namespace platform

class PetController;

class ItemShow : public platform::Behaviour {
 public:
  // When unset at start, the first pet controller in the scene.
  platform::Ref<PetController> playerControl;
  platform::Ref<platform::GameObject> ChildItem;
  platform::Ref<platform::Animator> ChildAni;
  int CurrentAniType = 4;
  float MoveTime = 10;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  // One delay from the show's start per clip.
  std::vector<float> ClipTime;
  bool IsCameraMove = false;
  platform::Ref<platform::Transform> Movetarget;
  float DelayTime = 0;
  float MoveCameraTime = 0;
  float DelayBackTime = 0;

  bool IsMove = false;
  platform::Vec3 StartPos{0, 0, 0};
  platform::Quat StartRot{1, 0, 0, 0};

  void Start() override;
  void OnDestroy() override;

  void HideChildItem();
  void MoveCamera();
  void MoveCameraBack();

 protected:
  // Takes the pet controller and subscribes to its actions.
  void Subscribe();
  virtual void OnMoveComplete(int e) = 0;
  // The steps every show shares.
  void StartClips();
  void CameraReset();
  void StopShow(bool clearMove);
  void ShowChild();
  void HideChild();
  // Steps 1 and 3 of the event rule; true when it handled `e`.
  bool StopOnOtherEvent(int e);

  platform::CallbackHandle subscription_;
  PropWarning warning_;

 private:
  platform::Coroutine PlayClip(std::shared_ptr<platform::AudioClip> clip, float delay);
};
