// The delayed prop show.
#include "props/delayed_prop_show.h"

#include "pet/pet_controller.h"
#include "platform/core/engine.h"

// Plays a prop show in two timed stages: OnMoveComplete winds up a running show and waits
// DelayStart, then DelayStartSet shows the prop and schedules its hiding and the camera move.
// Awake supplies the pet whose pose the prop may take.
void DelayedPropShow::Awake() {
  if (!playerControl) playerControl = engine().FindObjectOfType<PetController>();
}

void DelayedPropShow::OnMoveComplete(int e) {
  if (StopOnOtherEvent(e)) return;
  if (IsMove) {
    StopShow(false);
    HideChild();
    CameraReset();
  }
  IsMove = true;
  Invoke("DelayStartSet", DelayStart);
}

void DelayedPropShow::DelayStartSet() {
  StartClips();
  if (ChildItem) {
    // The pose is copied once, before the child is shown; the prop does not follow the pet
    // afterwards.
    if (PetController* pet = playerControl.get(); pet && SetItemPos) {
      transform().SetPosition(pet->transform().position());
      transform().SetEulerAngles(pet->transform().eulerAngles());
    }
    ShowChild();
  }
  Invoke("HideChildItem", MoveTime);
  if (IsCameraMove) Invoke("MoveCamera", DelayTime);
}

const platform::OperationTable* DelayedPropShow::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(DelayedPropShow, HideChildItem),
      PLATFORM_OP(DelayedPropShow, MoveCamera),
      PLATFORM_OP(DelayedPropShow, MoveCameraBack),
      PLATFORM_OP(DelayedPropShow, DelayStartSet),
  };
  return &table;
}
