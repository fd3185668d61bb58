// TimedPropShow: a timed prop show bound to one action number; the animated prop of ItemAnim belongs to one.
#pragma once

#include "props/item_show.h"

class TimedPropShow : public ItemShow {
 public:
  const platform::OperationTable* Operations() const override;

  // Cancels only the pending hide, so a paused prop stays on view.
  void CancelHideChild();

 protected:
  void OnMoveComplete(int e) override;
};
