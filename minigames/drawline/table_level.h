// TableLevel: one level button of the level table.
#pragma once

#include "minigames/drawline/stars_rating.h"
#include "platform/core/behaviour.h"

namespace GameDrawLine {

class TableLevel : public platform::Behaviour {
 public:
  int ID = 1;
  StarsNumber starsNumber = StarsNumber::ZERO;
  static int wantedLevel;

  // With ID -1, takes the ID from the object's name ("Level-7" gives 7).
  void Start() override;
  const platform::OperationTable* Operations() const override;
  // The button's click: plays this level of the wanted mission.
  void Select();
};

}  // namespace GameDrawLine
