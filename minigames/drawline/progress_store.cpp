// Saved mission data: building, merging, reading and writing the records.
#include "minigames/drawline/progress_store.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "minigames/drawline/mission.h"
#include "minigames/drawline/save_file.h"
#include "platform/core/engine.h"
#include "platform/core/file_read.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "platform/core/save_status.h"
#include "platform/core/saved_file.h"

namespace GameDrawLine {

// Keeps three record lists: what the scene calls for, what the file holds, and the merged list the
// game plays on. InitGameData builds them in that order and writes the file when it was absent,
// unusable or out of step with the scene. RecordLevelResult then edits the merged list and saves
// it whole. Once cannotSave_ is set, writes stop but the merged list stays in use, so progress
// lasts for the run. File trouble is logged and answered with an empty list, which sends the
// caller back to the scene's records.
platform::Ref<ProgressStore> ProgressStore::instance;

namespace {
const platform::ResetHook kReset([] { ProgressStore::instance.reset(); });

bool IsXml(SerializationMethod method) {
  return method == SerializationMethod::XML;
}
}  // namespace

void ProgressStore::Awake() {
  if (!instance) {
    instance = this;
    engine().DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    engine().Destroy(gameObject());
  }
}

void ProgressStore::InitGameData() {
  // Both flags describe one run of this method and are cleared because it can run again on the
  // same surviving store, as when the mission list awakes anew.
  isNullOrEmpty = false;
  needsToSaveNewData = false;
  sceneMissionsData = LoadMissionsDataFromScene();
  // A scene without missions leaves filterdMissionsData untouched, so records merged earlier stay
  // usable there.
  if (sceneMissionsData.empty()) return;
  fileMissionsData = LoadMissionsFromFile();
  // Empty stands for a missing file, an unreadable one and one put aside alike; the save below
  // writes nothing if loading has stopped saving.
  if (fileMissionsData.empty()) isNullOrEmpty = true;
  if (isNullOrEmpty) {
    SaveMissionsToFile(sceneMissionsData);
    filterdMissionsData = sceneMissionsData;
    return;
  }
  filterdMissionsData = GetFilterdMissionsData();
  if (needsToSaveNewData) SaveMissionsToFile(filterdMissionsData);
}

void ProgressStore::ResetGameData() {
  std::vector<MissionData> records = LoadMissionsFromFile();
  if (records.empty()) return;
  for (MissionData& m : records) {
    // After a reset only mission 1 and, in each mission, level 1 are open; the test is on the ID,
    // not on the place in the list.
    m.isLocked = m.ID != 1;
    for (LevelData& l : m.levelsData) {
      l.isLocked = l.ID != 1;
      l.starsNumber = StarsNumber::ZERO;
    }
  }
  SaveMissionsToFile(records);
  // Copied here and moved on the next line; the move has to be the last use of the local list.
  fileMissionsData = records;
  filterdMissionsData = std::move(records);
  platform::Log::Info("Game Data has been reset successfully");
}

std::vector<MissionData> ProgressStore::LoadMissionsDataFromScene() {
  platform::Log::Info("Loading Missions Data from Scene");
  std::vector<platform::GameObject*> found;
  engine().FindGameObjectsWithTag("Mission", found);
  if (found.empty()) {
    platform::Log::Info("No Mission with 'Mission' tag found");
    return {};
  }
  std::vector<MissionData> records;
  for (platform::GameObject* go : found) {
    const Mission* mission = go->GetComponent<Mission>();
    if (!mission) continue;
    MissionData record;
    // Mission::InitMission fills both the ID and the levels handle, so it must have run before
    // this for the record to carry its number and levels.
    record.ID = mission->ID;
    // Evaluated before the push, so the first record built starts open and later ones locked:
    // three missions give open, locked, locked.
    record.isLocked = !records.empty();
    if (const MissionLevels* levels = mission->levelsManagerComponent.get()) {
      record.levelsData = GetLevelData(levels->levels);
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<LevelData> ProgressStore::GetLevelData(const std::vector<Level>& levels) {
  std::vector<LevelData> records;
  records.reserve(levels.size());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    // IDs count from 1, so element 0 becomes level 1, the one that starts open.
    const int id = static_cast<int>(k) + 1;
    records.push_back(LevelData{id, id != 1, StarsNumber::ZERO});
  }
  return records;
}

std::vector<MissionData> ProgressStore::GetFilterdMissionsData() {
  if (sceneMissionsData.empty() || fileMissionsData.empty()) return {};
  std::vector<MissionData> merged;
  for (const MissionData& scene : sceneMissionsData) {
    const MissionData* saved = FindMissionDataById(scene.ID, fileMissionsData);
    // The level count is the only test of whether a saved record still fits. With 20 levels saved
    // and 25 in the scene, the mission starts over from the scene's record; with equal counts the
    // saved progress stays, even if the levels' content changed. A saved mission that the scene
    // lacks is left out of the merged list, but that alone does not trigger a save.
    if (saved && saved->levelsData.size() == scene.levelsData.size()) {
      merged.push_back(*saved);
    } else {
      merged.push_back(scene);
      needsToSaveNewData = true;
    }
  }
  return merged;
}

void ProgressStore::SaveMissionsToFile(const std::vector<MissionData>& records) {
  // Rebuilt on each save and load, so a change of fileName or of the format takes effect at the
  // next one.
  SettingUpFilePath();
  const bool xml = IsXml(serilizationMethod);
  if (filePath.empty()) {
    platform::Log::Info(xml ? "Null or Empty path" : "Null or Empty file path");
    return;
  }
  if (records.empty()) {
    platform::Log::Info("Data is Null");
    return;
  }
  // The records stay in force for the run; the player has been told they are not saved.
  if (!cannotSave_.empty()) return;
  platform::Log::Info(xml ? "Saving Data to XML File" : "Saving Data to Binary File");
  std::vector<std::uint8_t> bytes;
  if (xml) {
    const std::string text = save_file::EncodeXml(records);
    bytes.assign(text.begin(), text.end());
  } else {
    bytes = save_file::EncodeBinary(records);
  }
  std::string error;
  // A failed write does not set cannotSave_, so the next save tries again.
  if (!platform::files::WriteFileAtomic(filePath, bytes, &error)) {
    platform::Log::Error("Cannot save " + filePath + ": " + error);
    platform::SaveStatus::Of(engine()).ReportCannotSave();
  }
}

std::vector<MissionData> ProgressStore::LoadMissionsFromFile() {
  SettingUpFilePath();
  if (filePath.empty()) {
    platform::Log::Info("Null or Empty file path");
    return {};
  }
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is missing still counts as
  // present and goes on to the read instead of being taken for a first run.
  if (!std::filesystem::exists(std::filesystem::symlink_status(filePath, ec))) {
    platform::Log::Info(filePath + " is not exists");
    return {};
  }
  const bool xml = IsXml(serilizationMethod);
  platform::Log::Info(xml ? "Loading Data from XML File" : "Loading Data from Binary File");
  const platform::FileRead file = platform::ReadWholeFile(filePath, save_file::kMaxFileBytes);
  // A file the player cannot read may well be a good save: it is not ours to move or replace.
  if (!file.ok && !file.tooLarge) {
    StopSaving(platform::LogLevel::Error,
               "The save file " + filePath + " cannot be read (" + file.error +
                   "); it is left as it is, and progress is kept for this run only");
    return {};
  }
  // A file that is too large skips decoding, so the reader's own error is what KeepAside reports
  // for it.
  std::string error = file.error;
  std::optional<std::vector<MissionData>> records;
  if (file.ok) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
    records = xml ? save_file::DecodeXml(bytes, error) : save_file::DecodeBinary(bytes, error);
  }
  if (!records || records->empty()) {
    // A file that decodes to no records leaves no decoder error to quote, hence the separate
    // reason.
    KeepAside(records ? "it holds no records" : error);
    return {};
  }
  // Checked at load time so that the player learns at once, not after the first solved level, that
  // progress will not be kept. The records read are still returned and played on.
  if (const std::optional<std::string> why = platform::files::WhyNotWritable(filePath)) {
    StopSaving(platform::LogLevel::Warning, "The save file " + filePath + " cannot be replaced (" + *why +
                                                "); its progress is played on and kept for this run only");
  }
  return std::move(*records);
}

void ProgressStore::KeepAside(const std::string& why) {
  std::string error;
  // On success cannotSave_ stays empty and the old path is free, so InitGameData, finding no
  // records, goes on to write a new file there.
  const std::optional<std::filesystem::path> aside = save_file::KeepAside(filePath, error);
  if (!aside) {
    StopSaving(platform::LogLevel::Error,
               "The save file " + filePath + " cannot be used (" + why + ") and cannot be kept aside (" +
                   error + "); it is left as it is, and progress is kept for this run only");
    return;
  }
  platform::Log::Error("The save file " + filePath + " cannot be used (" + why + "); it is kept as " +
                       aside->string() + " and the scene's records are used");
}

void ProgressStore::StopSaving(platform::LogLevel level, const std::string& message) {
  // The first reason stands: later ones are neither logged nor reported again.
  if (!cannotSave_.empty()) return;
  cannotSave_ = message;
  platform::Log::Write(level, message);
  platform::SaveStatus::Of(engine()).ReportCannotSave();
}

MissionData* ProgressStore::FindMissionDataById(int ID, std::vector<MissionData>& records) {
  for (MissionData& m : records) {
    // The pointer leads into the caller's vector, so it holds only until that vector is resized or
    // replaced.
    if (m.ID == ID) return &m;
  }
  return nullptr;
}

void ProgressStore::SettingUpFilePath() {
  const std::string& base = engine().application.persistentDataPath;
  if (base.empty()) {
    filePath.clear();
    return;
  }
  // The extension follows the format, so the two forms live side by side: "draw-lines.bin" and
  // "draw-lines.xml" by default. Switching format does not read the other file.
  filePath = base + "/" + fileName;
  if (serilizationMethod == SerializationMethod::BINARY) {
    filePath += ".bin";
  } else if (serilizationMethod == SerializationMethod::XML) {
    filePath += ".xml";
  }
}

void ProgressStore::RecordLevelResult(int missionId, int levelId, StarsNumber stars) {
  // If the scene has no missions either, the list stays empty, the look-ups below fail and the
  // result is only logged as an error.
  if (filterdMissionsData.empty()) InitGameData();
  MissionData* mission = FindMissionDataById(missionId, filterdMissionsData);
  LevelData* level = mission ? mission->FindLevelDataById(levelId) : nullptr;
  if (!level) {
    platform::Log::Error("Null LevelData");
    return;
  }
  level->isLocked = false;
  // Compares the enumerators by value, so a replay that earns a lower one leaves the saved rating
  // alone.
  level->starsNumber = std::max(level->starsNumber, stars);
  // In a mission of 20 levels, solving 19 opens level 20; solving 20 finds no level 21 and opens
  // the next mission by ID instead. That mission's level 1 is already open from GetLevelData.
  // After the last level of the last mission, neither branch applies.
  if (LevelData* next = mission->FindLevelDataById(levelId + 1)) {
    next->isLocked = false;
  } else if (MissionData* nextMission = FindMissionDataById(missionId + 1, filterdMissionsData)) {
    nextMission->isLocked = false;
  }
  SaveMissionsToFile(filterdMissionsData);
}

}  // namespace GameDrawLine
