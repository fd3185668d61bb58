// DelayedPropShow: the timed prop show with a start delay, which can stand the prop where the pet is.
#pragma once

#include "props/item_show.h"

class DelayedPropShow : public ItemShow {
 public:
  float DelayStart = 0;
  // Puts this object at the pet's position and angles when the show starts.
  bool SetItemPos = false;

  void Awake() override;
  const platform::OperationTable* Operations() const override;

  void DelayStartSet();

 protected:
  void OnMoveComplete(int e) override;
};
