// The save file as outside input: damaged, foreign or hostile files are refused, kept aside and replaced by
// the scene's records; a writer killed at any moment leaves a whole file; random damage never crashes a
// reader.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "minigames/drawline/progress_store.h"
#include "minigames/drawline/save_file.h"
#include "minigames/drawline/save_file_checks.h"
#include "platform/core/log.h"
#include "platform/core/saved_file.h"
#include "platform/core/wall_clock.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"
#include "tests/minigames/drawline/save_dir.h"

namespace GameDrawLine {
namespace {

using platform::testing::Harness;
using platform::testing::HarnessOptions;
using test::Records;
using test::SaveDir;

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// A header made whole again around a changed payload, so that only the payload's own checks can refuse it.
Bytes Reseal(Bytes bytes) {
  // The header takes the first 16 bytes and the payload the rest, so `bytes` must hold at least
  // 16; fewer would make the subtraction wrap round.
  const std::uint32_t length = static_cast<std::uint32_t>(bytes.size() - 16);
  const std::uint32_t crc = save_file::Crc32(std::span(bytes).subspan(16));
  for (int k = 0; k < 4; ++k) {
    // Both fields are stored lowest byte first: a length of 300 (0x012C) becomes 2C 01 00 00 from
    // byte 8.
    bytes[8 + k] = static_cast<std::uint8_t>(length >> (8 * k));
    bytes[12 + k] = static_cast<std::uint8_t>(crc >> (8 * k));
  }
  return bytes;
}

void Put32(Bytes& bytes, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

std::string Xml(const std::string& missions) {
  return "<?xml version=\"1.0\"?><ArrayOfMissionData>" + missions + "</ArrayOfMissionData>";
}

// The arguments go in as raw text, unescaped, so a case can pass a word, a negative number or an
// entity reference as a value.
std::string XmlMission(const std::string& id, const std::string& locked = "false",
                       const std::string& levels =
                           "<LevelData><ID>1</ID><isLocked>false</isLocked>"
                           "<starsNumber>ONE</starsNumber></LevelData>") {
  return "<MissionData><ID>" + id + "</ID><isLocked>" + locked + "</isLocked><levelsData>" + levels +
         "</levelsData></MissionData>";
}

struct BadFile {
  const char* name;
  SerializationMethod method;
  Bytes bytes;
};

// Wrong values in a binary payload are resealed or encoded afresh, so the check the case is named
// for must refuse them; the checksum case alone leaves its edit unsealed.
std::vector<BadFile> BadFiles() {
  const Bytes good = save_file::EncodeBinary(Records());
  std::vector<BadFile> cases;
  using M = SerializationMethod;
  cases.push_back({"empty binary", M::BINARY, {}});
  cases.push_back({"truncated binary", M::BINARY, Bytes(good.begin(), good.begin() + good.size() / 2)});
  cases.push_back({"foreign binary", M::BINARY,
                   Bytes{0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'}});
  Bytes version = good;
  // Byte 4 lies in the header, outside the bytes the checksum covers, so this needs no reseal.
  version[4] = 9;
  cases.push_back({"binary of a later version", M::BINARY, version});
  Bytes flipped = good;
  flipped[40] ^= 0x10;
  cases.push_back({"binary with a bad checksum", M::BINARY, flipped});
  Bytes huge = good;
  Put32(huge, 16, 0x7FFFFFFF);
  cases.push_back({"binary with a huge mission count", M::BINARY, Reseal(huge)});
  Bytes hugeLevels = good;
  // After the header (16 bytes) and the mission count (4) come the first mission's id (4) and lock
  // flag (1), which puts its level count at byte 25.
  Put32(hugeLevels, 16 + 4 + 5, 0xFFFFFFF0);
  cases.push_back({"binary with a huge level count", M::BINARY, Reseal(hugeLevels)});
  Bytes negative = good;
  Put32(negative, 20, static_cast<std::uint32_t>(-3));
  cases.push_back({"binary with a negative id", M::BINARY, Reseal(negative)});
  std::vector<MissionData> twice = Records();
  twice[1].ID = 1;
  cases.push_back({"binary with a repeated id", M::BINARY, save_file::EncodeBinary(twice)});
  Bytes flag = good;
  flag[24] = 7;
  cases.push_back({"binary with a wrong flag", M::BINARY, Reseal(flag)});

  cases.push_back({"empty XML", M::XML, {}});
  cases.push_back({"not XML", M::XML, Text("just some words")});
  cases.push_back({"XML of another program", M::XML, Text("<settings><volume>3</volume></settings>")});
  cases.push_back({"XML with a word for an id", M::XML, Text(Xml(XmlMission("one")))});
  cases.push_back({"XML with a wrong flag", M::XML, Text(Xml(XmlMission("1", "maybe")))});
  cases.push_back({"XML with a negative id", M::XML, Text(Xml(XmlMission("-1")))});
  cases.push_back({"XML with a repeated id", M::XML, Text(Xml(XmlMission("1") + XmlMission("1")))});
  cases.push_back(
      {"XML with an unknown star", M::XML,
       Text(Xml(XmlMission("1", "false",
                           "<LevelData><ID>1</ID><isLocked>false</isLocked><starsNumber>FIVE</starsNumber>"
                           "</LevelData>")))});
  std::string many;
  // The ids 1 to 100 are all different, so the refusal must come from the number of missions and
  // not from a repeat.
  for (int id = 1; id <= 100; ++id) many += XmlMission(std::to_string(id));
  cases.push_back({"XML with too many missions", M::XML, Text(Xml(many))});
  std::string deep = "<?xml version=\"1.0\"?><ArrayOfMissionData>";
  // No tag is closed. A parser that recursed once for each level could run out of stack here and
  // end the whole test program.
  for (int k = 0; k < 20000; ++k) deep += "<MissionData>";
  cases.push_back({"deeply nested XML", M::XML, Text(deep)});
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
  for (int k = 1; k <= 9; ++k) {
    laughs += "<!ENTITY lol" + std::to_string(k) + " \"";
    // Each entity repeats the one before it ten times: lol1 is 10 copies of `lol`, lol2 is 100 and
    // lol9 is 1,000,000,000, about 3 GB of text if expanded.
    for (int r = 0; r < 10; ++r) laughs += "&lol" + (k == 1 ? std::string() : std::to_string(k - 1)) + ";";
    laughs += "\">";
  }
  // The declaration is cut off the front because `laughs` already starts with one, and the DOCTYPE
  // must come before the root element.
  laughs += "]>" + Xml(XmlMission("&lol9;")).substr(std::string("<?xml version=\"1.0\"?>").size());
  cases.push_back({"XML billion laughs", M::XML, Text(laughs)});
  return cases;
}

TEST(DrawLineSaveFile, ABadFileIsKeptAsideWithAnErrorAndTheScenesRecordsAreUsed) {
  for (const BadFile& bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    SaveDir dir;
    const auto file = bad.method == SerializationMethod::XML ? dir.xml() : dir.bin();
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the game reads them. An empty case still makes a file, of size 0.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bad.bytes.data()),
               static_cast<std::streamsize>(bad.bytes.size()));
    Harness h{HarnessOptions{.dataDir = dir.path}};
    // A fixed clock makes the kept file's name known in advance: these values give the stamp
    // 20250303-100005.
    platform::WallClock::SetSource([] { return platform::LocalDateTime{2025, 3, 3, 10, 0, 5}; });
    platform::Log::Clear();
    ASSERT_TRUE(h.LoadScene(SceneNames::kGames));
    platform::GameObject& go = h.engine().CreateGameObject("DataManager");
    auto* data = go.AddComponent<ProgressStore>();
    // Chosen before the menu scene loads, because entering it reads the save in this form.
    data->serilizationMethod = bad.method;
    h.LoadScene(SceneNames::kGameDrawLineMenu);
    ASSERT_EQ(ProgressStore::instance.get(), data);
    EXPECT_TRUE(data->isNullOrEmpty);
    EXPECT_EQ(data->filterdMissionsData, data->sceneMissionsData);
    // Kept under a stamped name beside it.
    const std::string aside = file.string() + ".bad-20250303-100005";
    const std::string named = "The save file " + file.string() + " cannot be used";
    const auto& lines = platform::Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const platform::LogLine& line) {
      return line.level == platform::LogLevel::Error && line.text.starts_with(named) &&
             line.text.find(aside) != std::string::npos;
    }));
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(std::filesystem::file_size(aside), bad.bytes.size());
    // The new file holds the scene's records.
    data->fileMissionsData = data->LoadMissionsFromFile();
    // These records come from a second read of the file, so they match only if the bad one was
    // really replaced.
    EXPECT_EQ(data->fileMissionsData, data->sceneMissionsData);
  }
}

TEST(DrawLineSaveFile, BothFormsReadBackWhatTheyWrote) {
  std::string error;
  const auto binary = save_file::DecodeBinary(save_file::EncodeBinary(Records()), error);
  ASSERT_TRUE(binary) << error;
  EXPECT_EQ(*binary, Records());
  const auto xml = save_file::DecodeXml(Text(save_file::EncodeXml(Records())), error);
  ASSERT_TRUE(xml) << error;
  EXPECT_EQ(*xml, Records());
  // The fuzzer's seeds are whole saves, so its mutations start from the readers' deep paths.
  const std::filesystem::path seeds =
      std::filesystem::path(POMPOM_SOURCE_DIR) / "tests/fuzz/corpus/drawline_save";
  // SavedBytes gives no bytes for a file it cannot read, so a lost seed fails here as a refused
  // save.
  EXPECT_TRUE(test::ReadBinarySave(seeds / "missions.bin", error)) << error;
  EXPECT_TRUE(save_file::DecodeXml(test::SavedBytes(seeds / "missions.xml"), error)) << error;
}

TEST(DrawLineSaveFile, AKilledWriterLeavesTheOldFileOrTheNewOneNeverATornOne) {
  SaveDir dir;
  const auto file = dir.bin();
  std::string error;
  // A whole save must exist before the first fork, since a child may be killed before it completes
  // a single write.
  ASSERT_TRUE(platform::files::WriteFileAtomic(file, save_file::EncodeBinary(Records()), &error));
  std::mt19937 rng(77);
  std::uniform_int_distribution<int> runMs(1, 30);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::vector<MissionData> all = Records();
      for (int i = 0;; ++i) {
        // Saves cycle through one to four missions, so files differ in length and content from one
        // write to the next: i = 5 writes two missions with star value 1.
        std::vector<MissionData> records(all.begin(), all.begin() + 1 + i % 4);
        records[0].levelsData[0].starsNumber = static_cast<StarsNumber>(i % 4);
        platform::files::WriteFileAtomic(file, save_file::EncodeBinary(records));
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(runMs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so nothing is still writing when the file is read, and reaps
    // it.
    waitpid(child, &status, 0);
    EXPECT_TRUE(test::ReadBinarySave(file, error)) << error;
  }
}

TEST(DrawLineSaveFile, RandomDamageIsRefusedOrReadAsValidRecords) {
  const Bytes binary = save_file::EncodeBinary(Records());
  const Bytes xml = Text(save_file::EncodeXml(Records()));
  std::mt19937 rng(2024);
  for (int round = 0; round < 3000; ++round) {
    // Rounds go in fours: 0 is binary resealed after the damage, 2 is binary left as damaged, 1
    // and 3 are XML.
    const bool isXml = round % 2 == 1;
    Bytes bytes = isXml ? xml : binary;
    const int edits = 1 + static_cast<int>(rng() % 6);
    // A cut at offset 0 empties the buffer, and the loop must then stop, as `rng() % bytes.size()`
    // would divide by zero.
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const std::size_t at = rng() % bytes.size();
      switch (rng() % 4) {
        case 0:
          bytes[at] = static_cast<std::uint8_t>(rng());
          break;
        case 1:
          bytes.resize(at);
          break;
        case 2:
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(rng()));
          break;
        default:
          bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
          break;
      }
    }
    // Resealing lets damage get past the checksum to the record checks. A save cut below 16 bytes
    // has no whole header to rewrite.
    if (!isXml && round % 4 == 0 && bytes.size() >= 16) bytes = Reseal(bytes);
    std::string error;
    const auto records = isXml ? save_file::DecodeXml(bytes, error) : save_file::DecodeBinary(bytes, error);
    if (!records) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    save_file::RecordChecks checks;
    // Damage can be harmless, as when a byte is replaced by itself, so accepted records are right
    // as long as they pass the checks.
    for (const MissionData& m : *records) EXPECT_TRUE(checks.Accept(m, error)) << error;
  }
}

}  // namespace
}  // namespace GameDrawLine
