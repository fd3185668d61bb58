// The prop shows' shared steps.
#include "props/item_show.h"

#include "pet/pet_controller.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/tween/tween_system.h"

// Supplies the steps from which a derived show builds its reaction to the pet's actions. Start
// subscribes to those actions and, for a show that moves the camera, stores the camera's pose as
// the one to return to. A derived OnMoveComplete first asks StopOnOtherEvent whether the action
// ends the show, then starts sounds, prop and timers. IsMove marks a running show.
void ItemShow::Start() {
  Subscribe();
  if (!IsCameraMove) return;
  if (platform::Camera* camera = platform::Camera::main(engine())) {
    StartPos = camera->transform().position();
    StartRot = camera->transform().rotation();
  }
}

void ItemShow::Subscribe() {
  // A second call must not add a second callback. When no pet was found the handle stays empty, so
  // a later call tries again.
  if (subscription_) return;
  if (!playerControl) playerControl = engine().FindObjectOfType<PetController>();
  if (PetController* pet = playerControl.get()) {
    subscription_ = pet->MoveComplete.Add(*this, [this](platform::Object&, int e) { OnMoveComplete(e); });
  }
}

void ItemShow::OnDestroy() {
  if (PetController* pet = playerControl.get(); pet && subscription_) pet->MoveComplete.Remove(subscription_);
}

platform::Coroutine ItemShow::PlayClip(std::shared_ptr<platform::AudioClip> clip, float delay) {
  co_await platform::WaitForSeconds{delay};
  PetController* pet = playerControl.get();
  if (platform::AudioSource* voice = pet ? pet->AudioSet.get() : nullptr) {
    voice->clip = clip;
    voice->Play();
  }
}

// Three clips with two delays schedule the first two and skip the third.
void ItemShow::StartClips() {
  if (ClipTime.size() < Clips.size()) warning_.Missing(*this, 0, "a delay (ClipTime) for every clip");
  const std::size_t count = std::min(Clips.size(), ClipTime.size());
  for (std::size_t i = 0; i < count; ++i) StartCoroutine(PlayClip(Clips[i], ClipTime[i]));
}

void ItemShow::CameraReset() {
  if (!IsCameraMove) return;
  platform::Camera* camera = platform::Camera::main(engine());
  if (!camera) return;
  // The tweens go first, or a flight still under way would move the camera off the restored pose.
  platform::Tweens(engine()).KillByTarget(camera->transform());
  camera->transform().SetPosition(StartPos);
  camera->transform().SetRotation(StartRot);
}

void ItemShow::StopShow(bool clearMove) {
  if (clearMove) IsMove = false;
  // Without a name this drops the pending hide and both camera steps; the next line drops sounds
  // still waiting for their delay.
  CancelInvoke();
  StopAllCoroutines();
}

void ItemShow::ShowChild() {
  platform::GameObject* child = ChildItem.get();
  if (!child) return;
  child->SetActive(true);
  if (platform::Animator* animator = ChildAni.get()) animator->SetTrigger("Play");
}

void ItemShow::HideChild() {
  if (platform::GameObject* child = ChildItem.get()) child->SetActive(false);
}

// With CurrentAniType 4, action 4 returns false so the caller may start the show, while action 11
// stops a visible or running one. If nothing runs, the camera is left alone.
bool ItemShow::StopOnOtherEvent(int e) {
  if (e == -1 && IsMove) {
    StopShow(true);
    HideChild();
    CameraReset();
    return true;
  }
  if (e == CurrentAniType) return false;
  if (platform::GameObject* child = ChildItem.get(); child && child->activeSelf()) {
    StopShow(true);
    HideChild();
  } else if (IsMove) {
    StopShow(true);
  } else {
    return true;
  }
  CameraReset();
  return true;
}

void ItemShow::HideChildItem() {
  IsMove = false;
  HideChild();
}

void ItemShow::MoveCamera() {
  platform::Camera* camera = platform::Camera::main(engine());
  platform::Transform* target = Movetarget.get();
  if (!target) warning_.Missing(*this, 1, "the camera's viewpoint (Movetarget)");
  if (camera && target) {
    platform::TweenSystem& tweens = platform::Tweens(engine());
    tweens.Move(camera->transform(), target->position(), MoveCameraTime);
    tweens.Rotate(camera->transform(), target->eulerAngles(), MoveCameraTime);
  }
  // The time counts from the start of the flight: with MoveCameraTime 2 and DelayBackTime 5 the
  // view holds for 3 s. It is scheduled even without a target.
  Invoke("MoveCameraBack", DelayBackTime);
}

void ItemShow::MoveCameraBack() {
  platform::Camera* camera = platform::Camera::main(engine());
  if (!camera) return;
  platform::TweenSystem& tweens = platform::Tweens(engine());
  // The link ties the tween to this component, because the completion callback uses it to hide the
  // prop.
  tweens.Move(camera->transform(), StartPos, MoveCameraTime).SetLink(*this).OnComplete([this] {
    HideChildItem();
  });
  tweens.Rotate(camera->transform(), platform::EulerFromQuat(StartRot), MoveCameraTime);
}
