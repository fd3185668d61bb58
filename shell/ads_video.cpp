// The gift box placeholder's load counter.
#include "shell/ads_video.h"

// Counts its own calls and, from the fourth on, cancels this component's pending invokes, so a
// repeating one stops there.
void AdsVideo::LoadDelay() {
  ++LoadNumber;
  if (LoadNumber > 3) CancelInvoke();
}

const platform::OperationTable* AdsVideo::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(AdsVideo, LoadDelay),
                                              PLATFORM_OP(AdsVideo, OnClickBox)};
  return &table;
}
