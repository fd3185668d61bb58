// The puzzle's save file in its two forms, and where an unusable one is kept. It reaches the disk through
// platform::files::WriteFileAtomic, so a killed process leaves the old file or the new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "minigames/drawline/mission_data.h"

namespace GameDrawLine::save_file {

// Files above this size are not read: no honest save comes near it.
inline constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// The binary form: "DLSV", version, payload length, CRC-32 of the payload, then the records.
std::vector<std::uint8_t> EncodeBinary(const std::vector<MissionData>& records);
// Nothing, with `error` set, for a file that is not a whole, valid save of this version.
std::optional<std::vector<MissionData>> DecodeBinary(std::span<const std::uint8_t> bytes, std::string& error);

// The XML form: <ArrayOfMissionData><MissionData><ID/><isLocked/><levelsData><LevelData>...
std::string EncodeXml(const std::vector<MissionData>& records);
std::optional<std::vector<MissionData>> DecodeXml(std::span<const std::uint8_t> bytes, std::string& error);

// The most unusable saves kept aside: past that, a bad save stays where it is and progress is not saved
// until the player clears some.
inline constexpr int kMaxKeptAside = 10;
// Moves an unusable save `file` to "<file>.bad-<YYYYMMDD-HHMMSS>[-N]", never over a file kept before. The
// name it has now, or nothing with `error` set (too many kept already, or the move failed).
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string& error);

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace GameDrawLine::save_file
