// The XML save, through pugixml. Only the expected shape is read; anything else (unknown or missing
// elements, text that is not a number, a flag or a star name, DTD entities, which are never expanded) is
// rejected as a whole.
#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "minigames/drawline/save_file.h"
#include "minigames/drawline/save_file_checks.h"

namespace GameDrawLine::save_file {

namespace {

// Writes records as an XML document and reads them back field by field. DecodeXml checks the root,
// takes each mission through Only and the small Read functions, and passes the finished record to
// RecordChecks; the first failure discards everything read so far. The Read functions return false
// for an empty node, so a missing or repeated field fails without a test of its own. This array is
// indexed by the value of StarsNumber when writing and searched when reading, so its order must
// follow the enum.
constexpr const char* kStarNames[] = {"ZERO", "ONE", "TWO", "THREE"};

// The only child element of `parent` named `name`, or an empty node when it is missing or repeated.
pugi::xml_node Only(pugi::xml_node parent, const char* name) {
  pugi::xml_node found = parent.child(name);
  if (!found || found.next_sibling(name)) return {};
  return found;
}

// The whole text must be a number that fits an int: "12x" stops at the x and fails, and empty text
// fails before the conversion.
bool ReadInt(pugi::xml_node node, int& out) {
  const char* text = node.child_value();
  if (!node || !*text) return false;
  // strtol sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // Where long has 64 bits, 3000000000 converts without an error, so the int limits need their own
  // test.
  if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

bool ReadBool(pugi::xml_node node, bool& out) {
  const char* text = node.child_value();
  if (!node) return false;
  // The comma operator stores the flag and then returns success, so a stored false is not mistaken
  // for a failed read. Other spellings such as "True" or "1" are refused.
  if (std::strcmp(text, "true") == 0) return (out = true), true;
  if (std::strcmp(text, "false") == 0) return (out = false), true;
  return false;
}

bool ReadStars(pugi::xml_node node, StarsNumber& out) {
  if (!node) return false;
  for (int k = 0; k < 4; ++k) {
    if (std::strcmp(node.child_value(), kStarNames[k]) == 0) {
      // The position in the name list is the enum value: "TWO" matches at k = 2.
      out = static_cast<StarsNumber>(k);
      return true;
    }
  }
  return false;
}

bool ReadLevel(pugi::xml_node node, LevelData& out) {
  // Stops at the first bad field and may leave out half filled; the caller drops it on failure.
  return ReadInt(Only(node, "ID"), out.ID) && ReadBool(Only(node, "isLocked"), out.isLocked) &&
         ReadStars(Only(node, "starsNumber"), out.starsNumber);
}

}  // namespace

std::string EncodeXml(const std::vector<MissionData>& records) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("ArrayOfMissionData");
  for (const MissionData& m : records) {
    pugi::xml_node mission = root.append_child("MissionData");
    mission.append_child("ID").text() = m.ID;
    mission.append_child("isLocked").text() = m.isLocked ? "true" : "false";
    pugi::xml_node levels = mission.append_child("levelsData");
    for (const LevelData& l : m.levelsData) {
      pugi::xml_node level = levels.append_child("LevelData");
      level.append_child("ID").text() = l.ID;
      level.append_child("isLocked").text() = l.isLocked ? "true" : "false";
      // The value is used as an index without a test, so starsNumber must lie between ZERO and
      // THREE.
      level.append_child("starsNumber").text() = kStarNames[static_cast<int>(l.starsNumber)];
    }
  }
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

std::optional<std::vector<MissionData>> DecodeXml(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() > kMaxFileBytes) {
    error = "file too large";
    return std::nullopt;
  }
  pugi::xml_document doc;
  // With parse_escapes off, a character reference stays as written, so one standing for a digit
  // fails in ReadInt. Naming UTF-8 stops pugixml from guessing the encoding.
  const pugi::xml_parse_result parsed = doc.load_buffer(
      bytes.data(), bytes.size(), pugi::parse_default & ~pugi::parse_escapes, pugi::encoding_utf8);
  if (!parsed) {
    error = std::string("not well-formed XML: ") + parsed.description();
    return std::nullopt;
  }
  const pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "ArrayOfMissionData") != 0) {
    error = "not a draw-line save document";
    return std::nullopt;
  }
  std::vector<MissionData> records;
  RecordChecks checks;
  for (pugi::xml_node node : root.children()) {
    // The default parse drops comments and whitespace-only text, so the indentation EncodeXml
    // writes does not reach this test, while stray text does. The size is compared before the
    // push, which keeps the list within the cap.
    if (node.type() != pugi::node_element || std::strcmp(node.name(), "MissionData") != 0 ||
        records.size() >= static_cast<std::size_t>(kMaxSavedMissions)) {
      error = "unexpected content in the mission list";
      return std::nullopt;
    }
    MissionData m;
    const pugi::xml_node levels = Only(node, "levelsData");
    // An empty levelsData element is accepted as a mission without levels; a missing or repeated
    // one is not.
    if (!ReadInt(Only(node, "ID"), m.ID) || !ReadBool(Only(node, "isLocked"), m.isLocked) || !levels) {
      error = "a mission record with a missing or wrong field";
      return std::nullopt;
    }
    for (pugi::xml_node levelNode : levels.children()) {
      LevelData l;
      if (levelNode.type() != pugi::node_element || std::strcmp(levelNode.name(), "LevelData") != 0 ||
          m.levelsData.size() >= static_cast<std::size_t>(kMaxSavedLevels) || !ReadLevel(levelNode, l)) {
        error = "a level record with a missing or wrong field in mission " + std::to_string(m.ID);
        return std::nullopt;
      }
      m.levelsData.push_back(l);
    }
    // Must come before the move below, which leaves m without its levels.
    if (!checks.Accept(m, error)) return std::nullopt;
    records.push_back(std::move(m));
  }
  return records;
}

}  // namespace GameDrawLine::save_file
