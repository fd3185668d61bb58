// Saved mission data: the merge of saved and scene records, the reset, the log lines, and the level table and
// mission list that show them.
#include <gtest/gtest.h>

#include <fstream>

#include "minigames/drawline/levels_table.h"
#include "minigames/drawline/progress_store.h"
#include "minigames/drawline/save_file.h"
#include "platform/core/log.h"
#include "platform/core/saved_file.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"
#include "tests/minigames/drawline/save_dir.h"

namespace GameDrawLine {
namespace {

using platform::testing::Harness;
using platform::testing::HarnessOptions;
using test::SaveDir;

// The state of an untouched mission: ids from 1, only the first level unlocked, no stars. The
// tests use it both to build saves and as the expected result of a rebuild or a reset.
std::vector<LevelData> Levels(int count) {
  std::vector<LevelData> levels;
  for (int id = 1; id <= count; ++id) levels.push_back(LevelData{id, id != 1, StarsNumber::ZERO});
  return levels;
}

// A failed ASSERT ends only this helper, not the test that called it; the test is still marked as
// failed.
void WriteBinary(const std::filesystem::path& file, const std::vector<MissionData>& records) {
  std::string error;
  ASSERT_TRUE(platform::files::WriteFileAtomic(file, save_file::EncodeBinary(records), &error)) << error;
}

// A save that can't be read comes back as an empty list and the error text is dropped, so callers
// notice it through the size or the comparison they make next.
std::vector<MissionData> ReadBinary(const std::filesystem::path& file) {
  std::string error;
  return test::ReadBinarySave(file, error).value_or(std::vector<MissionData>{});
}

TEST(DrawLineData, AMissionWhoseLevelCountChangedIsRebuiltFromTheSceneAndWrittenBack) {
  SaveDir dir;
  MissionData first{1, false, Levels(12)};
  first.levelsData[0].starsNumber = StarsNumber::THREE;
  first.levelsData[1].isLocked = false;
  // Five saved levels against the scene's twelve is the mismatch that forces the rebuild.
  // Everything is unlocked here so that any saved value surviving it would show.
  MissionData second{2, false, Levels(5)};
  for (LevelData& l : second.levelsData) l.isLocked = false;
  WriteBinary(dir.bin(), {first, second, MissionData{3, true, Levels(12)}, MissionData{4, true, Levels(12)}});

  // The save has to be on disk before this point, since loading the menu scene is what reads and
  // merges it.
  Harness h{HarnessOptions{.dataDir = dir.path}};
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameDrawLineMenu));
  ProgressStore& data = *ProgressStore::instance;
  EXPECT_TRUE(data.needsToSaveNewData);
  ASSERT_EQ(data.filterdMissionsData.size(), 4u);
  EXPECT_EQ(data.filterdMissionsData[0], first) << "mission 1's saved locks and stars stay";
  const MissionData& rebuilt = data.filterdMissionsData[1];
  EXPECT_EQ(rebuilt.levelsData, Levels(12));
  // The saved record had this mission unlocked, so the lock proves that the whole record came from
  // the scene, not just its levels.
  EXPECT_TRUE(rebuilt.isLocked);
  // Nothing here asks for a save, so the matching file shows that the load itself wrote the merged
  // records back.
  EXPECT_EQ(ReadBinary(dir.bin()), data.filterdMissionsData);
}

TEST(DrawLineData, ResetLocksEverythingButTheFirstMissionAndEachFirstLevel) {
  SaveDir dir;
  std::vector<MissionData> all;
  for (int id = 1; id <= 4; ++id) {
    MissionData m{id, false, Levels(12)};
    // Every lock is open and every level has two stars, so a value the reset missed can't pass for
    // a default one.
    for (LevelData& l : m.levelsData) l = LevelData{l.ID, false, StarsNumber::TWO};
    all.push_back(m);
  }
  WriteBinary(dir.bin(), all);
  Harness h{HarnessOptions{.dataDir = dir.path}};
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameDrawLineMenu));
  ProgressStore::instance->ResetGameData();
  EXPECT_TRUE(h.Logged("Game Data has been reset successfully"));
  // Read from disk rather than from the store, which shows that the reset also saves.
  const std::vector<MissionData> saved = ReadBinary(dir.bin());
  ASSERT_EQ(saved.size(), 4u);
  for (const MissionData& m : saved) {
    EXPECT_EQ(m.isLocked, m.ID != 1);
    EXPECT_EQ(m.levelsData, Levels(12));
  }
}

TEST(DrawLineData, SavingAndLoadingSayWhatTheyDoInEitherForm) {
  {
    Harness h;  // no data folder: nothing reaches the disk
    platform::Log::Clear();
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameDrawLineMenu));
    EXPECT_TRUE(h.Logged("Loading Missions Data from Scene"));
    EXPECT_TRUE(h.Logged("Null or Empty file path"));
    // Only the method changes; the path is still the empty one, so the XML branch reports it in
    // its own words. "Null or Empty path" is not part of the earlier "Null or Empty file path", so
    // the earlier message can't satisfy this check.
    ProgressStore::instance->serilizationMethod = SerializationMethod::XML;
    ProgressStore::instance->SaveMissionsToFile(ProgressStore::instance->sceneMissionsData);
    EXPECT_TRUE(h.Logged("Null or Empty path"));
    ProgressStore::instance->SettingUpFilePath();
    ProgressStore::instance->SaveMissionsToFile({});
    EXPECT_FALSE(h.Logged("Data is Null")) << "the path is checked first";
  }
  // Declared before the harness, so the folder is destroyed after it.
  SaveDir dir;
  Harness h{HarnessOptions{.dataDir = dir.path}};
  // The log is shared by both harnesses, so the first block's messages are dropped before the same
  // kind of checks run again.
  platform::Log::Clear();
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameDrawLineMenu));
  ProgressStore& data = *ProgressStore::instance;
  // The first load finds no file, falls back to the scene's records and saves them. That is why
  // the InitGameData call below finds a file to load.
  EXPECT_TRUE(h.Logged(dir.bin().string() + " is not exists"));
  EXPECT_TRUE(h.Logged("Saving Data to Binary File"));
  data.InitGameData();
  EXPECT_TRUE(h.Logged("Loading Data from Binary File"));
  data.SaveMissionsToFile({});
  EXPECT_TRUE(h.Logged("Data is Null"));

  // The same sequence in the other form: the first InitGameData finds no XML file and writes one,
  // the second loads it.
  data.serilizationMethod = SerializationMethod::XML;
  data.InitGameData();
  EXPECT_TRUE(h.Logged(dir.xml().string() + " is not exists"));
  EXPECT_TRUE(h.Logged("Saving Data to XML File"));
  data.InitGameData();
  EXPECT_TRUE(h.Logged("Loading Data from XML File"));
  std::ifstream in(dir.xml());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searched for as separate fragments, so the order and spacing of the elements are not fixed by
  // this test.
  for (const char* element : {"<MissionData>", "<ID>1</ID>", "<isLocked>false</isLocked>", "<levelsData>",
                              "<LevelData>", "<starsNumber>ZERO</starsNumber>"}) {
    EXPECT_NE(text.find(element), std::string::npos) << element;
  }
}

TEST(DrawLineData, TheMissionListAndLevelTableShowTheSavedLocksAndStars) {
  SaveDir dir;
  MissionData first{1, false, Levels(12)};
  first.levelsData[0].starsNumber = StarsNumber::TWO;
  first.levelsData[1].isLocked = false;
  // Missions 1 and 2 are saved unlocked, 3 and 4 locked. All keep twelve levels, so the merge
  // leaves the records as saved.
  WriteBinary(dir.bin(), {first, MissionData{2, false, Levels(12)}, MissionData{3, true, Levels(12)},
                          MissionData{4, true, Levels(12)}});
  Harness h{HarnessOptions{.dataDir = dir.path}};
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameDrawLineMenu));
  EXPECT_FALSE(h.Find("Mission-2/Lock"));
  EXPECT_TRUE(h.Find("Mission-3/Lock"));
  EXPECT_FALSE(h.Find("Mission-3")->GetComponent<platform::UIButton>()->isEnabled());
  ASSERT_TRUE(h.TapWidget("Mission-1"));
  EXPECT_EQ(h.TextOf("TopTitle"), "5x5");
  ASSERT_EQ(LevelsTable::tableLevels.size(), 12u);
  // TWO lights the first two stars and leaves the third off.
  EXPECT_EQ(h.Find("Level-1/Stars/FirstStar")->GetComponent<platform::UISprite>()->spriteName, "star_on");
  EXPECT_EQ(h.Find("Level-1/Stars/SecondStar")->GetComponent<platform::UISprite>()->spriteName, "star_on");
  EXPECT_EQ(h.Find("Level-1/Stars/ThirdStar")->GetComponent<platform::UISprite>()->spriteName, "star_off");
  EXPECT_EQ(h.TextOf("Level-2/LevelTitle"), "2");
  EXPECT_TRUE(h.Find("Level-3/Lock"));
  EXPECT_FALSE(h.Find("Level-3")->GetComponent<platform::UIButton>()->isEnabled());
  // Level 2 can be tapped only because its lock was opened in the save; Levels leaves everything
  // after the first locked, as level 3 shows.
  ASSERT_TRUE(h.TapWidget("Level-2"));
  h.Step(3);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameDrawLine);
  EXPECT_EQ(h.TextOf("LevelLabel"), "Level 2");
}

}  // namespace
}  // namespace GameDrawLine
