// Missions: the mission list screen. It loads the saved records, shows each mission's lock, and opens the
// level table of the mission the player picks.
#pragma once

#include <string>
#include <vector>

#include "minigames/drawline/mission.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace GameDrawLine {

class Missions : public platform::Behaviour {
 public:
  bool enableLockFeature = true;
  // The level table screen, shown when a mission is opened; this list hides meanwhile.
  platform::Ref<platform::GameObject> levelsScreen;

  void Awake() override;
  const platform::OperationTable* Operations() const override;

  void SetLocks();
  void RemoveLocks();
  static Mission* FindMissionById(int ID, const std::vector<Mission*>& missions);
  // A mission button's click: its ID in decimal.
  void OpenMission(std::string missionId);

 private:
  void AllMissions(std::vector<Mission*>& out) const;
};

}  // namespace GameDrawLine
