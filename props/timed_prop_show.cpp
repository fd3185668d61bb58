// The timed prop show.
#include "props/timed_prop_show.h"

// Starts the show on its own action, or restarts it from the beginning if it is still running,
// after StopOnOtherEvent has dealt with the rest.
void TimedPropShow::OnMoveComplete(int e) {
  if (StopOnOtherEvent(e)) return;
  if (IsMove) {
    // This must precede StartClips, since it stops all coroutines, new sounds included.
    StopShow(false);
    HideChild();
    CameraReset();
  }
  StartClips();
  IsMove = true;
  ShowChild();
  Invoke("HideChildItem", MoveTime);
  if (IsCameraMove) Invoke("MoveCamera", DelayTime);
}

void TimedPropShow::CancelHideChild() {
  CancelInvoke("HideChildItem");
}

const platform::OperationTable* TimedPropShow::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(TimedPropShow, HideChildItem),
      PLATFORM_OP(TimedPropShow, MoveCamera),
      PLATFORM_OP(TimedPropShow, MoveCameraBack),
      PLATFORM_OP(TimedPropShow, CancelHideChild),
  };
  return &table;
}
