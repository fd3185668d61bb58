// The binary save: a fixed header that names the format and guards the payload, then the records in
// little-endian order. Counts are checked against the bytes left, so a damaged count allocates nothing.
#include <algorithm>
#include <array>

#include "minigames/drawline/save_file.h"
#include "minigames/drawline/save_file_checks.h"

namespace GameDrawLine::save_file {

namespace {

// Turns mission records into one block of bytes and back. EncodeBinary builds the payload first,
// because the header in front of it carries the payload's length and CRC-32. DecodeBinary tests
// size, magic, version, length and checksum before it parses a record, then tests each count and
// flag, and hands each finished mission to RecordChecks. Reader does no bounds checks of its own,
// so the decoder must compare left() with the bytes it needs before reading.
constexpr std::array<std::uint8_t, 4> kMagic{'D', 'L', 'S', 'V'};
constexpr std::uint16_t kVersion = 1;
// 16 bytes: magic, version, two bytes written as zero and skipped on reading, payload length, CRC.
constexpr std::size_t kHeaderBytes = 4 + 2 + 2 + 4 + 4;
// The fixed part of a mission: ID, lock flag and level count. A save of one mission with two
// levels takes 16 + 4 + 9 + 2 * 6 = 41 bytes.
constexpr std::size_t kMissionBytes = 4 + 1 + 4;
constexpr std::size_t kLevelBytes = 4 + 1 + 1;

// Shifting puts the low byte first whatever the machine's own byte order: 0x01020304 is stored as
// 04 03 02 01.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // The subtraction is unsigned, so it holds only while at_ stays within the span; reading past
  // the end would make it wrap.
  std::size_t left() const { return bytes_.size() - at_; }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * k);
    return v;
  }
  std::uint16_t U16() {
    const auto v = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
    at_ += 2;
    return v;
  }
  std::uint8_t U8() { return bytes_[at_++]; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

// The common reflected CRC-32, with its table built on the first call; the ASCII digits 123456789
// give 0xCBF43926. Changing the polynomial, the start value or the final inversion would make
// existing binary saves fail their checksum.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> EncodeBinary(const std::vector<MissionData>& records) {
  std::vector<std::uint8_t> payload;
  Put32(payload, static_cast<std::uint32_t>(records.size()));
  for (const MissionData& m : records) {
    Put32(payload, static_cast<std::uint32_t>(m.ID));
    payload.push_back(m.isLocked ? 1 : 0);
    Put32(payload, static_cast<std::uint32_t>(m.levelsData.size()));
    for (const LevelData& l : m.levelsData) {
      Put32(payload, static_cast<std::uint32_t>(l.ID));
      payload.push_back(l.isLocked ? 1 : 0);
      payload.push_back(static_cast<std::uint8_t>(l.starsNumber));
    }
  }
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  Put16(out, kVersion);
  Put16(out, 0);
  Put32(out, static_cast<std::uint32_t>(payload.size()));
  Put32(out, Crc32(payload));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

std::optional<std::vector<MissionData>> DecodeBinary(std::span<const std::uint8_t> bytes,
                                                     std::string& error) {
  if (bytes.size() < kHeaderBytes) {
    error = "too short for a save file";
    return std::nullopt;
  }
  // Reads four bytes from the start, which the size test above has made sure exist.
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    error = "not a draw-line save file";
    return std::nullopt;
  }
  Reader header(bytes.subspan(4));
  const std::uint16_t version = header.U16();
  header.U16();
  const std::uint32_t length = header.U32();
  const std::uint32_t crc = header.U32();
  if (version != kVersion) {
    error = "unknown save version " + std::to_string(version);
    return std::nullopt;
  }
  const std::span<const std::uint8_t> payload = bytes.subspan(kHeaderBytes);
  if (payload.size() != length) {
    error = "the length does not match the file (truncated or padded)";
    return std::nullopt;
  }
  if (Crc32(payload) != crc) {
    error = "the checksum does not match";
    return std::nullopt;
  }
  Reader in(payload);
  if (in.left() < 4) {
    error = "no record count";
    return std::nullopt;
  }
  const std::uint32_t missions = in.U32();
  // The division of work is cap first, then space: a payload with 9 bytes left after the count can
  // hold one mission at most, so a count of 2 fails before the vector is sized.
  if (missions > kMaxSavedMissions || missions * kMissionBytes > in.left()) {
    error = "mission count out of range";
    return std::nullopt;
  }
  std::vector<MissionData> records(missions);
  RecordChecks checks;
  for (MissionData& m : records) {
    // The count test above allowed only for the fixed parts; the levels of earlier missions have
    // used up bytes since, so the room is tested again for each mission.
    if (in.left() < kMissionBytes) {
      error = "truncated mission record";
      return std::nullopt;
    }
    m.ID = static_cast<std::int32_t>(in.U32());
    const std::uint8_t locked = in.U8();
    const std::uint32_t levels = in.U32();
    // Once this passes, the level loop cannot run out of bytes: with 12 left, a count of 2 is
    // accepted and 3 is refused.
    if (locked > 1 || levels > kMaxSavedLevels || levels * kLevelBytes > in.left()) {
      error = "mission record out of range";
      return std::nullopt;
    }
    m.isLocked = locked == 1;
    m.levelsData.resize(levels);
    for (LevelData& l : m.levelsData) {
      l.ID = static_cast<std::int32_t>(in.U32());
      const std::uint8_t levelLocked = in.U8();
      const std::uint8_t stars = in.U8();
      // The range is tested before the cast, so starsNumber holds only the named values 0 to 3.
      if (levelLocked > 1 || stars > 3) {
        error = "level record out of range";
        return std::nullopt;
      }
      l.isLocked = levelLocked == 1;
      l.starsNumber = static_cast<StarsNumber>(stars);
    }
    // Runs after the levels are filled in, because it checks their ids too.
    if (!checks.Accept(m, error)) return std::nullopt;
  }
  if (in.left() != 0) {
    error = "bytes after the last record";
    return std::nullopt;
  }
  return records;
}

}  // namespace GameDrawLine::save_file
