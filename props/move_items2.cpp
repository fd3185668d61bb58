// The timed prop show.
#include "props/move_items2.h"

void MoveItems2::OnMoveComplete(int e) {
  if (StopOnOtherEvent(e)) return;
  // The show's own action arriving again while it runs clears the current show first, then starts
  // a new one.
  if (IsMove) {
    StopShow(false);
    HideChild();
    CameraReset();
  }
  StartClips();
  IsMove = true;
  ShowChild();
  // Both timers count from this moment, so the camera moves DelayTime after the start, not after
  // the hide.
  Invoke("HideChildItem", MoveTime);
  if (IsCameraMove) Invoke("MoveCamera", DelayTime);
}

void MoveItems2::CancelHideChild() {
  CancelInvoke("HideChildItem");
}

const platform::OperationTable* MoveItems2::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(MoveItems2, HideChildItem),
      PLATFORM_OP(MoveItems2, MoveCamera),
      PLATFORM_OP(MoveItems2, MoveCameraBack),
      PLATFORM_OP(MoveItems2, CancelHideChild),
  };
  return &table;
}
