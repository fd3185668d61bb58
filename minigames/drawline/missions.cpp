// The mission list: locks from the saved records, and the way into a mission's level table.
#include "minigames/drawline/missions.h"

#include <cstdlib>

#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/progress_store.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_button.h"

namespace GameDrawLine {

namespace {

// Turns saved lock records into what the mission list shows, and a click into the level table.
// Awake has the store build its records first, because SetLocks reads them; with the lock feature
// off, every mission found is opened instead. OpenMission refuses a locked mission, publishes the
// picked one through Mission::wantedMission and Current_Big_Level, and swaps the list for the
// level screen.
void ShowLock(Mission& mission, bool shown) {
  // The lock is a small group (its picture and caption), so the whole of it goes.
  if (platform::Transform* lock = mission.transform().Find("Lock")) lock->gameObject().SetActive(shown);
}

}  // namespace

void Missions::Awake() {
  if (ProgressStore* data = ProgressStore::instance.get()) data->InitGameData();
  if (enableLockFeature) {
    SetLocks();
  } else {
    RemoveLocks();
  }
}

void Missions::AllMissions(std::vector<Mission*>& out) const {
  engine().FindObjectsOfType<Mission>(out, true);
}

void Missions::SetLocks() {
  ProgressStore* data = ProgressStore::instance.get();
  if (!data) return;
  std::vector<Mission*> missions;
  AllMissions(missions);
  // Missions are matched by ID, not by position. One without a record keeps the isLocked value it
  // already had, which is true by default.
  for (const MissionData& record : data->filterdMissionsData) {
    Mission* mission = FindMissionById(record.ID, missions);
    if (!mission) continue;
    mission->isLocked = record.isLocked;
    if (!record.isLocked) {
      ShowLock(*mission, false);
    } else if (auto* button = mission->GetComponent<platform::UIButton>()) {
      // A locked mission keeps its lock group as the scene has it and only its button is disabled.
      button->SetIsEnabled(false);
    }
  }
}

void Missions::RemoveLocks() {
  std::vector<Mission*> missions;
  AllMissions(missions);
  for (Mission* mission : missions) {
    mission->isLocked = false;
    ShowLock(*mission, false);
  }
}

Mission* Missions::FindMissionById(int ID, const std::vector<Mission*>& missions) {
  for (Mission* mission : missions) {
    if (mission->ID == ID) return mission;
  }
  return nullptr;
}

void Missions::OpenMission(std::string missionId) {
  std::vector<Mission*> missions;
  AllMissions(missions);
  // atoi gives 0 for text that is no number, so such a click opens nothing unless a mission has
  // the ID 0.
  Mission* mission = FindMissionById(std::atoi(missionId.c_str()), missions);
  if (!mission || mission->isLocked) return;
  // Both values are set before the level screen is activated, so code that runs on its activation
  // already finds the picked mission.
  Mission::wantedMission = mission;
  // Counted from 0 here while IDs count from 1: mission 3 is stored as 2.
  GameDrawLineData::Current_Big_Level = mission->ID - 1;
  if (platform::GameObject* screen = levelsScreen.get()) {
    gameObject().SetActive(false);
    screen->SetActive(true);
  }
}

const platform::OperationTable* Missions::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(Missions, OpenMission)};
  return &table;
}

}  // namespace GameDrawLine
