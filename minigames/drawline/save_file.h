// The puzzle's save file in its two forms, and the one way it reaches the disk: written to a temporary file
// beside it, synced, and renamed over it, so a killed process leaves the old file or the new one.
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

// Writes `bytes` atomically and durably (the file and its directory are synced).
bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);
// The whole file, or nothing (missing: `error` empty; unreadable or too large: `error` says why).
std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::string& error);
// fsync calls made by WriteAtomic in this process (the save benchmark reports them).
int SyncCount();

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace GameDrawLine::save_file
