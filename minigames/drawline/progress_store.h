// ProgressStore: the puzzle's saved progress. It builds the mission and level records the scene's missions
// call for, merges them with the records of the save file, and writes the file back when they differ.
#pragma once

#include <string>
#include <vector>

#include "minigames/drawline/mission_data.h"
#include "minigames/drawline/mission_levels.h"
#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace GameDrawLine {

enum class SerializationMethod { BINARY = 0, XML = 1 };

class ProgressStore : public platform::Behaviour {
 public:
  static platform::Ref<ProgressStore> instance;

  std::string fileName = "draw-lines";
  SerializationMethod serilizationMethod = SerializationMethod::BINARY;
  std::vector<MissionData> sceneMissionsData;
  std::vector<MissionData> fileMissionsData;
  std::vector<MissionData> filterdMissionsData;
  std::string filePath;
  bool isNullOrEmpty = false;
  bool needsToSaveNewData = false;

  // The first one becomes the instance and survives scene switches; later ones remove themselves.
  void Awake() override;

  void InitGameData();
  void ResetGameData();
  std::vector<MissionData> LoadMissionsDataFromScene();
  static std::vector<LevelData> GetLevelData(const std::vector<Level>& levels);
  std::vector<MissionData> GetFilterdMissionsData();
  void SaveMissionsToFile(const std::vector<MissionData>& records);
  std::vector<MissionData> LoadMissionsFromFile();
  static MissionData* FindMissionDataById(int ID, std::vector<MissionData>& records);
  void SettingUpFilePath();

  // A solved level: keeps its best stars, opens the next level (or the next mission after the last one) and
  // saves. The records are built first when the player came straight into the play scene.
  void RecordLevelResult(int missionId, int levelId, StarsNumber stars);

 private:
  // Moves a file that holds no save out of the way, so the next save does not overwrite it; when it cannot be
  // moved, it stays and progress is kept for this run only.
  void KeepAside(const std::string& why);
  // From now on the file is never written: `message` says why, once, and the player is told.
  void StopSaving(platform::LogLevel level, const std::string& message);

  // Why progress is kept for this run only (the file cannot be read, is read-only, or could not be kept
  // aside); empty while saves reach the file.
  std::string cannotSave_;
};

}  // namespace GameDrawLine
