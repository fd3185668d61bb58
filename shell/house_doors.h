// HouseDoors: the doors between the rooms of the house and the yard. Each door button goes to its scene
// through the ad facade, like the menu's scene buttons; the back key closes the room's open panel, or with
// none open leads to `BackScene`; with none open Page Up and Page Down (a gamepad's shoulder buttons) go to
// the room before and after this one in `Rooms`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class HouseDoors : public platform::Behaviour {
 public:
  // Where the back key leads; empty leaves the back key to the room's menu.
  std::string BackScene;
  // The rooms in the order the doors list them, and the one this is.
  std::vector<std::string> Rooms;
  std::string Room;
  // The room's panels, topmost first: while `shown` is active the back key calls its `close` and goes no
  // further.
  struct Panel {
    platform::Ref<platform::GameObject> shown;
    std::function<void()> close;
  };
  std::vector<Panel> panels;

  void Update() override;
  const platform::OperationTable* Operations() const override;

  // Bound to the door buttons; does nothing while the pointer is over a UI element.
  void GoToRoom(std::string sceneName);

 private:
  void SwitchTo(const std::string& sceneName);
};
