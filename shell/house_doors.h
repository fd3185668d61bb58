// HouseDoors: the doors between the rooms of the house and the yard. Each door button goes to its scene
// through the ad facade, like the menu's scene buttons; the back key leads to `BackScene`.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

class HouseDoors : public platform::Behaviour {
 public:
  // Where the back key leads; empty leaves the back key to the room's menu.
  std::string BackScene;

  void Update() override;
  const platform::OperationTable* Operations() const override;

  // Bound to the door buttons; does nothing while the pointer is over a UI element.
  void GoToRoom(std::string sceneName);

 private:
  void SwitchTo(const std::string& sceneName);
};
