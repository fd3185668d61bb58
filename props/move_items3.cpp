// The delayed prop show.
#include "props/move_items3.h"

#include "pet/player_ani_controller.h"
#include "platform/core/engine.h"

void MoveItems3::Awake() {
  if (!playerControl) playerControl = engine().FindObjectOfType<PlayerAniController>();
}

void MoveItems3::OnMoveComplete(int e) {
  if (StopOnOtherEvent(e)) return;
  if (IsMove) {
    StopShow(false);
    HideChild();
    CameraReset();
  }
  // Set before the delay rather than after it, so a repeat that arrives while the start is still
  // pending takes the restart branch above.
  IsMove = true;
  Invoke("DelayStartSet", DelayStart);
}

void MoveItems3::DelayStartSet() {
  StartClips();
  if (ChildItem) {
    // The object is placed before ShowChild, so the prop does not appear at its old place first.
    if (PlayerAniController* pet = playerControl.get(); pet && SetItemPos) {
      transform().SetPosition(pet->transform().position());
      transform().SetEulerAngles(pet->transform().eulerAngles());
    }
    ShowChild();
  }
  // Counted from the delayed start: with DelayStart 2 and MoveTime 5, the hide comes 7 s after the
  // event.
  Invoke("HideChildItem", MoveTime);
  if (IsCameraMove) Invoke("MoveCamera", DelayTime);
}

const platform::OperationTable* MoveItems3::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(MoveItems3, HideChildItem),
      PLATFORM_OP(MoveItems3, MoveCamera),
      PLATFORM_OP(MoveItems3, MoveCameraBack),
      PLATFORM_OP(MoveItems3, DelayStartSet),
  };
  return &table;
}
