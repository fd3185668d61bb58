// AdsVideo: the gift box placeholder. It carries its configuration and counts delayed loads; the box itself
// does nothing yet.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class UILabel;
}

class AdsVideo : public platform::Behaviour {
 public:
  // Configuration.
  platform::Ref<platform::GameObject> GiveCoinAni;
  platform::Ref<platform::UILabel> CoinText;
  bool IsReward = false;
  bool IsLoad = false;
  bool IsShowImmediately = true;
  platform::Ref<platform::GameObject> ChildBox;

  int LoadNumber = 0;

  const platform::OperationTable* Operations() const override;

  // Counts a delayed load; past the third, cancels every pending invoke of this component.
  void LoadDelay();
  void OnClickBox() {}
};
